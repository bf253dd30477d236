#pragma once

#include <QAbstractButton>

namespace sorvanta::gui {

// The window that owns CKelButtons keeps their pushed flags and draws their faces.
class CKelButtonOwner {
public:
    virtual ~CKelButtonOwner() = default;
    virtual bool& kelButtonFlag(int id) = 0;
    virtual void drawKelButtonFace(QPainter& painter, const QRect& face, int imageIndex) = 0;
};

// A toggle button drawn by its owner: each press flips the owner's flag for it;
// it is drawn pushed in while the flag is set. Ids 10001..10006 show the owner's
// images 0, 1, 3, 2, 4, 5.
class CKelButton : public QAbstractButton {
    Q_OBJECT
public:
    CKelButton(int id, CKelButtonOwner* owner, QWidget* parent = nullptr);
    int id() const { return id_; }
    bool pushed() const;
    QSize sizeHint() const override { return {28, 26}; }

    static int imageIndexOf(int id);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int id_;
    CKelButtonOwner* owner_;
};

}  // namespace sorvanta::gui
