/*
 * Turns a scene name into parsed JSON, whatever the text's source. Each factory pairs a reader
 * with a function that gives the name shown in messages, and the rest of the class uses the source
 * only through those two. Parsing checks the name, reads the text, then parses it under a nesting
 * limit. If that parse throws, the same text is read a second time by an event handler that builds
 * no values and only tracks its position, so the error can name the field.
 */
#include "layouts/SceneFiles.hpp"

#include "game/LayoutError.hpp"
#include "platform/files/Files.hpp"
#include "platform/files/Resources.hpp"

#include <system_error>
#include <vector>

namespace zorbel {
namespace {

// Follows the parser through the text so that a parse that fails can say in which
// field it failed ("gameSettings.maxTimerDuration"), as every other message about
// a scene file does. It builds nothing: it runs only once the real parse has failed.
class FailurePath final : public nlohmann::json_sax<nlohmann::json> {
public:
    std::string path;
    // Stays empty unless parse_error ran, which is how Parse tells whether the second pass found
    // the fault.
    std::string expected;

    // Scalars differ only in value, and the path needs just their position, so they all count the
    // same way.
    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Open(false); }
    bool key(string_t& key) override {
        frames_.back().key = key;
        frames_.back().inValue = true;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_array() override { return Close(); }
    // Joins the open frames from the outermost in. For {"a":[1,{"b":x}]} the array has begun two
    // elements and is not innermost, so its index is 1 and the path is "a[1].b"; for {"a":[1,2,x]}
    // it is innermost with two elements, giving "a[2]".
    bool parse_error(std::size_t, const std::string& token, const nlohmann::detail::exception& e) override {
        for (std::size_t i = 0; i < frames_.size(); ++i) {
            const Frame& f = frames_[i];
            const bool innermost = i + 1 == frames_.size();
            if (f.array) {
                // The innermost array failed on the element after those it has; an outer
                // one is inside the element it began last.
                const std::size_t index = innermost ? f.elements : f.elements - 1;
                // Appended a piece at a time: g++ 12 at -O2 warns falsely (-Wrestrict) on the
                // temporaries of "[" + ... + "]".
                path += '[';
                path += std::to_string(index);
                path += ']';
            } else if (f.inValue) {
                if (!path.empty()) path += '.';
                path += f.key;
            }
        }
        // 406: the lexer read a number that no double holds (1e400).
        if (e.id == 406) {
            expected = "a number within the range of a double, got ";
            expected += token;
        } else {
            expected = "JSON text (";
            expected += e.what();
            expected += ')';
        }
        // False ends the parse at the first error.
        return false;
    }

private:
    struct Frame {
        bool array = false;
        // Counts elements begun, so a nested container is included from the moment it opens.
        std::size_t elements = 0;
        std::string key;
        // True from a key until its value ends; between members the path stops at the object
        // itself.
        bool inValue = false;
    };

    void Begin() {
        if (frames_.empty()) return;
        if (frames_.back().array) ++frames_.back().elements;
    }
    void End() {
        if (!frames_.empty() && !frames_.back().array) frames_.back().inValue = false;
    }
    bool Value() {
        Begin();
        End();
        return true;
    }
    // Begin must come before the push, or the new container would be counted as an element of
    // itself instead of its parent.
    bool Open(bool array) {
        Begin();
        frames_.push_back(Frame{array, 0, {}, false});
        return true;
    }
    // The pop comes first so that End marks the value finished in the parent; closing the root
    // leaves no frame, and End does nothing.
    bool Close() {
        frames_.pop_back();
        End();
        return true;
    }

    std::vector<Frame> frames_;
};

}  // namespace

SceneFiles SceneFiles::Embedded() {
    return SceneFiles(
        [](const std::string& name) -> std::optional<std::string> {
            // The lookup key has no extension; ".json" is added only to the name shown in
            // messages.
            if (auto bytes = Resources::Find("scenes/" + name)) return std::string(*bytes);
            return std::nullopt;
        },
        [](const std::string& name) { return "scenes/" + name + ".json"; });
}

SceneFiles SceneFiles::Folder(std::filesystem::path folder) {
    // Holds its own copy of the folder, since the functions built here outlive this call.
    auto path = [folder](const std::string& name) { return folder / (name + ".json"); };
    return SceneFiles(
        [folder, path](const std::string& name) -> std::optional<std::string> {
            std::string problem;
            std::optional<std::string> text = Files::ReadRegularFile(path(name), kMaxFileBytes, problem);
            // A non-empty problem means the file could not be read; no text and no problem means
            // there is no such file.
            if (!problem.empty()) throw LayoutError::Unreadable(path(name).string(), problem);
            if (!text) {
                // Checked only after a miss, so a mistyped folder is reported as such and not as a
                // missing scene. status follows links, so a linked folder passes.
                std::error_code ec;
                const auto status = std::filesystem::status(folder, ec);
                if (!std::filesystem::exists(status))
                    throw LayoutError::Unreadable(folder.string(), "no such folder");
                if (!std::filesystem::is_directory(status))
                    throw LayoutError::Unreadable(folder.string(), "is not a folder");
            }
            return text;
        },
        [path](const std::string& name) { return path(name).string(); });
}

// Keys are bare scene names, without ".json".
SceneFiles SceneFiles::InMemory(std::map<std::string, std::string> files) {
    return SceneFiles(
        [files = std::move(files)](const std::string& name) -> std::optional<std::string> {
            auto it = files.find(name);
            if (it == files.end()) return std::nullopt;
            return it->second;
        },
        [](const std::string& name) { return name + ".json"; });
}

// Accepts 1 to 64 characters. With no dot or slash allowed, a name cannot climb out of its folder.
bool SceneFiles::IsValidName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_')) return false;
    // "a-b" and "_a" pass, "-a" does not.
    return name.front() != '-';
}

std::string SceneFiles::FileName(const std::string& name) const { return fileName_(name); }

nlohmann::json SceneFiles::Parse(const std::string& name) const {
    // Comes before the reader and FileName, so no path is ever built from a refused name.
    if (!IsValidName(name))
        throw LayoutError(name, "", "a scene name of lower-case letters, digits, '-' and '_'");
    const std::string file = FileName(name);
    const std::optional<std::string> text = read_(name);
    if (!text) throw LayoutError(file, "", "a scene file of this name (none was found)");
    // A level is a few objects deep. Tens of thousands of brackets parse, but each later
    // copy of the value goes one call deeper per level, and the stack runs out.
    const nlohmann::json::parser_callback_t depthCheck = [&](int depth, nlohmann::json::parse_event_t event,
                                                            nlohmann::json&) {
        const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                           event == nlohmann::json::parse_event_t::array_start;
        // The root opens at depth 0, so 32 levels pass and the 33rd, at depth 32, throws.
        if (opens && depth >= kMaxNesting)
            throw LayoutError::Unreadable(file, "nests objects and arrays more than " + std::to_string(kMaxNesting) +
                                                    " deep");
        // Returning false would drop the value from the result.
        return true;
    };
    try {
        return nlohmann::json::parse(*text, depthCheck);
    } catch (const nlohmann::json::exception&) {
        FailurePath where;
        // The return value is not needed: a failure leaves its place and reason in the handler.
        nlohmann::json::sax_parse(*text, &where);
        if (where.expected.empty()) throw LayoutError(file, "", "JSON text the parser reads whole");
        throw LayoutError(file, where.path, where.expected);
    }
}

}  // namespace zorbel
