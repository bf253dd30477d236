/*
 * Turns a compiled translation file into a searchable set of texts and answers lookups from
 * whichever set is installed. Translations::fromQm parses the bytes and stores each translation
 * under its hash, context and source text, already converted to the encodings the find methods
 * return. installTranslations then publishes the set through an atomic pointer, which the
 * translate functions read without a lock, giving back the source text when there is no set or no
 * match. Separate helpers pick a language from a setting and the locale variables, and build the
 * folders to search.
 */
#include "core/base/translation.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <mutex>

#include "core/base/text_codec.h"

namespace sorvanta {

namespace {

// The .qm layout (Qt's QTranslator reads the same): a 16-byte magic number,
// then blocks of a tag byte, a 32-bit big-endian length and the data. The
// hashes block lists (hash, offset into the messages block) pairs; a message
// is a run of tagged fields up to an end tag.
constexpr std::array<unsigned char, 16> kMagic = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                                  0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
enum Block : unsigned char { kHashes = 0x42, kMessages = 0x69, kLanguage = 0xa7 };
enum Field : unsigned char {
    kEnd = 1,
    kSourceText16 = 2,
    kTranslation = 3,
    kContext16 = 4,
    kObsolete1 = 5,
    kSourceText = 6,
    kContext = 7,
    kComment = 8,
};
// As the length of a translation field this means "no translation", and no data bytes follow it.
constexpr std::uint32_t kNullString = 0xffffffffU;

// The caller must have checked that four bytes remain at `at`. The inner cast to unsigned char
// matters where char is signed: byte 0x80 would otherwise widen to 0xFFFFFF80 and swamp the higher
// bytes.
std::uint32_t read32(std::string_view b, size_t at) {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

// Qt's hash of a message: the ELF hash of its text followed by its disambiguation.
std::uint32_t messageHash(std::string_view source, std::string_view disambiguation) {
    std::uint32_t h = 0;
    for (std::string_view part : {source, disambiguation}) {
        for (char ch : part) {
            // Ends this part only; the disambiguation is still hashed after a source that contains
            // a NUL.
            if (ch == '\0') break;
            h = (h << 4) + static_cast<unsigned char>(ch);
            // The top four bits are folded into bits 4 to 7 and then cleared, so `h` stays below
            // 2^28 and the next shift loses nothing. For "ab": 0x61, then 0x610 + 0x62 = 0x672.
            const std::uint32_t g = h & 0xf0000000U;
            if (g != 0) h ^= g >> 24;
            h &= ~g;
        }
    }
    // Zero is never returned, so an empty text without disambiguation hashes to 1.
    return h == 0 ? 1 : h;
}

struct Message {
    std::string context;
    std::string source;
    std::string comment;
    // Unset when the message carries no translation, which fromQm drops; an empty string is stored
    // but lookUp passes over it.
    std::optional<std::string> translation;
};

// The message starting at `at` of the messages block; nullopt when it runs
// past the block or holds a field this reader does not know.
std::optional<Message> readMessage(std::string_view messages, size_t at) {
    Message m;
    while (at < messages.size()) {
        const auto field = static_cast<unsigned char>(messages[at++]);
        if (field == kEnd) return m;
        // This field has four bytes of data and no length, so it is stepped over before the
        // general length handling.
        if (field == kObsolete1) {
            if (messages.size() - at < 4) return std::nullopt;
            at += 4;
            continue;
        }
        if (field != kTranslation && field != kSourceText16 && field != kContext16 &&
            field != kSourceText && field != kContext && field != kComment)
            return std::nullopt;
        if (messages.size() - at < 4) return std::nullopt;
        const std::uint32_t length = read32(messages, at);
        at += 4;
        // Must come before the bounds check, which would reject 0xffffffff as a length and fail
        // the whole file.
        if (field == kTranslation && length == kNullString) continue;
        // Compared with the bytes left rather than as `at + length`, so a huge length cannot wrap
        // around.
        if (length > messages.size() - at) return std::nullopt;
        const std::string_view data = messages.substr(at, length);
        at += length;
        // The first translation is kept and later ones are read past. The data is big-endian
        // UTF-16. The 16-bit source and context fields are likewise stepped over without being
        // stored.
        if (field == kTranslation && !m.translation) m.translation = utf16ToUtf8(data, true);
        if (field == kSourceText) m.source = data;
        if (field == kContext) m.context = data;
        if (field == kComment) m.comment = data;
    }
    return std::nullopt;
}

std::mutex& installedMutex() {
    static std::mutex m;
    return m;
}

// Every set of texts once installed, so that views into them stay valid.
std::vector<std::unique_ptr<const Translations>>& installedSets() {
    // Allocated once and not deleted, so the texts outlive static destruction and a view used
    // during exit still points at live data.
    static auto* sets = new std::vector<std::unique_ptr<const Translations>>();
    return *sets;
}

// Null means the source texts are used as they are. The release store and acquire loads ensure
// that a thread seeing a new pointer also sees the finished set behind it.
std::atomic<const Translations*> gCurrent{nullptr};

constexpr std::array<ShippedLanguage, 4> kShipped = {{
    {"de", "Deutsch"},
    {"fr", "Français"},
    {"pl", "Polski"},
    {"pt_BR", "Português"},
}};

// A locale name without its encoding and modifier: "de_DE.UTF-8@euro" -> "de_DE".
std::string_view localeBase(std::string_view name) {
    return name.substr(0, name.find_first_of(".@"));
}

// The language a locale name asks for: a shipped code, "" for English, or
// nullopt when the program has no translation for it.
std::optional<std::string> matchLocale(std::string_view name) {
    const std::string_view base = localeBase(name);
    const std::string_view language = base.substr(0, base.find('_'));
    if (language.empty()) return std::nullopt;
    // An empty string is an answer, unlike nullopt: in chooseLanguage "en" in the LANGUAGE list
    // ends the search, while an unknown language moves on to the next entry.
    if (language == "en") return std::string();
    for (const ShippedLanguage& l : kShipped)
        if (l.code == base) return std::string(l.code);
    // Reached only without an exact match, e.g. "fr_CA.UTF-8" is cut to "fr_CA", then to "fr". The
    // first table entry of that language wins, so the order of kShipped would matter if two shared
    // one.
    for (const ShippedLanguage& l : kShipped)
        if (l.code.substr(0, l.code.find('_')) == language) return std::string(l.code);
    return std::nullopt;
}

// An empty name counts as the C locale, so having no locale variable set leads to English.
bool isCLocale(std::string_view name) {
    const std::string_view base = localeBase(name);
    return base.empty() || base == "C" || base == "POSIX";
}

}  // namespace

std::optional<Translations> Translations::fromQm(std::string_view bytes) {
    if (bytes.size() < kMagic.size() ||
        !std::equal(kMagic.begin(), kMagic.end(), bytes.begin(),
                    [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); }))
        return std::nullopt;
    std::string_view hashes;
    std::string_view messages;
    Translations t;
    size_t at = kMagic.size();
    while (at < bytes.size()) {
        // Five bytes are the tag and the length that open a block.
        if (bytes.size() - at < 5) return std::nullopt;
        const auto tag = static_cast<unsigned char>(bytes[at]);
        const std::uint32_t length = read32(bytes, at + 1);
        at += 5;
        if (length > bytes.size() - at) return std::nullopt;
        const std::string_view data = bytes.substr(at, length);
        at += length;
        // Blocks are only noted here and resolved after the loop, so they may come in any order.
        // An unknown tag is skipped, and a repeated one replaces the earlier block.
        if (tag == kHashes) hashes = data;
        if (tag == kMessages) messages = data;
        if (tag == kLanguage) t.language_ = data;
    }
    // Each entry is eight bytes, hash then offset. A single bad offset or unreadable message
    // rejects the whole file, while no hashes block gives an empty set.
    for (size_t i = 0; i + 8 <= hashes.size(); i += 8) {
        const std::uint32_t hash = read32(hashes, i);
        const std::uint32_t offset = read32(hashes, i + 4);
        if (offset >= messages.size()) return std::nullopt;
        std::optional<Message> m = readMessage(messages, offset);
        if (!m) return std::nullopt;
        if (!m->translation) continue;
        Text text;
        // Left unset when a character does not fit, so findCp1252 reports no translation instead
        // of text with '?'. Both conversions must precede the move of the translation below.
        if (fitsCodePage1252(*m->translation)) text.cp1252 = utf8ToLatin1(*m->translation);
        text.engine = utf8ToEngineText(*m->translation);
        text.utf8 = std::move(*m->translation);
        text.comment = std::move(m->comment);
        // The file's own hash is the key, so a text is found only if messageHash computes the same
        // value. For a duplicate key the first entry stays.
        t.texts_.emplace(Key{hash, std::move(m->context), std::move(m->source)}, std::move(text));
    }
    return t;
}

const Translations::Text* Translations::lookUp(std::string_view context, std::string_view source,
                                               std::string_view disambiguation) const {
    // lrelease keeps a disambiguation only where the context holds the text
    // more than once; elsewhere the message is keyed by its text alone. As
    // Qt's translator, try with it, then without.
    for (const std::string_view tried : {disambiguation, std::string_view{}}) {
        const auto it = texts_.find(KeyView(messageHash(source, tried), context, source));
        // An entry that kept its disambiguation matches only that one, so the second try, with an
        // empty one, cannot return a text meant for another use. An empty translation counts as
        // missing.
        if (it != texts_.end() && !it->second.utf8.empty() &&
            (it->second.comment.empty() || it->second.comment == tried))
            return &it->second;
        if (disambiguation.empty()) break;
    }
    return nullptr;
}

std::optional<std::string_view> Translations::find(std::string_view context,
                                                   std::string_view source,
                                                   std::string_view disambiguation) const {
    const Text* text = lookUp(context, source, disambiguation);
    if (text == nullptr) return std::nullopt;
    // The view points into this object's map and is valid only while the object keeps its texts.
    return std::string_view(text->utf8);
}

std::optional<std::string_view> Translations::findEngineText(
    std::string_view context, std::string_view source, std::string_view disambiguation) const {
    const Text* text = lookUp(context, source, disambiguation);
    if (text == nullptr) return std::nullopt;
    return std::string_view(text->engine);
}

std::optional<std::string_view> Translations::findCp1252(std::string_view context,
                                                         std::string_view source,
                                                         std::string_view disambiguation) const {
    const Text* text = lookUp(context, source, disambiguation);
    if (text == nullptr || !text->cp1252) return std::nullopt;
    return std::string_view(*text->cp1252);
}

void installTranslations(std::unique_ptr<const Translations> t) {
    // Serialises installers; readers do not take this lock. The raw pointer is taken before `t` is
    // moved from, and growth of the list moves only the owning pointers, not the sets. Null leaves
    // earlier sets in the list.
    const std::lock_guard<std::mutex> lock(installedMutex());
    gCurrent.store(t.get(), std::memory_order_release);
    if (t) installedSets().push_back(std::move(t));
}

std::string_view translate(std::string_view context, std::string_view source,
                           std::string_view disambiguation) {
    // Loaded once, so the whole lookup uses one set even if another is installed meanwhile.
    const Translations* t = gCurrent.load(std::memory_order_acquire);
    if (t == nullptr) return source;
    return t->find(context, source, disambiguation).value_or(source);
}

std::string_view translateEngineText(std::string_view context, std::string_view source,
                                     std::string_view disambiguation) {
    const Translations* t = gCurrent.load(std::memory_order_acquire);
    if (t == nullptr) return source;
    return t->findEngineText(context, source, disambiguation).value_or(source);
}

std::string_view translateCp1252(std::string_view context, std::string_view source,
                                 std::string_view disambiguation) {
    const Translations* t = gCurrent.load(std::memory_order_acquire);
    if (t == nullptr) return source;
    return t->findCp1252(context, source, disambiguation).value_or(source);
}

std::span<const ShippedLanguage> shippedLanguages() {
    return kShipped;
}

std::string chooseLanguage(std::string_view choice,
                           const std::function<const char*(const char*)>& env) {
    if (choice == "en") return {};
    // Only an exact code counts: "de" is taken, but "de_DE" falls through to the environment.
    for (const ShippedLanguage& l : kShipped)
        if (l.code == choice) return std::string(l.code);
    auto value = [&](const char* name) {
        const char* v = env(name);
        return std::string_view(v == nullptr ? "" : v);
    };
    std::string_view locale;
    // The first non-empty variable decides; one set to an empty string is passed over like an
    // unset one.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = value(name);
        if (!locale.empty()) break;
    }
    if (isCLocale(locale)) return {};
    // `locale` is still read after this call, so the text `env` returned for it must stay valid
    // across further calls. With LANG "it_IT" and LANGUAGE "it:fr:de", "it" has no match and "fr"
    // is returned.
    std::string_view list = value("LANGUAGE");
    while (!list.empty()) {
        const size_t colon = list.find(':');
        const std::string_view entry = list.substr(0, colon);
        list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
        if (std::optional<std::string> code = matchLocale(entry)) return *code;
    }
    return matchLocale(locale).value_or(std::string());
}

std::vector<std::string> translationFolders(const std::string& executableDir) {
    // The ".." parts are resolved on the text alone, without checking that a folder exists:
    // "/opt/app/bin" gives "/opt/app/share/sorvanta/translations" and "/opt/translations".
    const std::filesystem::path dir(executableDir);
    return {(dir / ".." / "share" / "sorvanta" / "translations").lexically_normal().string(),
            (dir / ".." / ".." / "translations").lexically_normal().string()};
}

}  // namespace sorvanta
