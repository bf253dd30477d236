#include "cli/cli_language.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>

#include "core/base/translation.h"

namespace sorvanta::cli {

void installLocaleLanguage() {
    const std::string language =
        chooseLanguage({}, [](const char* name) { return std::getenv(name); });
    if (language.empty()) return;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return;
    for (const std::string& folder : translationFolders(exe.parent_path().string())) {
        std::ifstream in(folder + "/sorvanta_" + language + ".qm", std::ios::binary);
        if (!in) continue;
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        std::optional<Translations> t = Translations::fromQm(bytes);
        if (t) installTranslations(std::make_unique<const Translations>(std::move(*t)));
        return;
    }
}

std::string withArgs(std::string_view text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        size_t end = i + 1;
        size_t n = 0;
        while (end < text.size() && end - i <= 2 && text[end] >= '0' && text[end] <= '9')
            n = n * 10 + static_cast<size_t>(text[end++] - '0');
        if (end == i + 1 || n == 0 || n > args.size()) {
            out += text[i];
            continue;
        }
        out += args[n - 1];
        i = end - 1;
    }
    return out;
}

}  // namespace sorvanta::cli
