#pragma once
// Reads the fields of one JSON object of a designer file. Every read either
// gives a value of the asked type or throws a LayoutError that names the file,
// the full path of the field and what was expected. A field that is absent
// keeps the default the caller passes; a field the reader was never asked
// about is a mistake (usually a misspelt name) and Finish() refuses it.
#include "game/LayoutError.hpp"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

namespace zorbel {

class LayoutReader {
public:
    /// Refuses anything but a JSON object at `path` ("" for the file's top).
    LayoutReader(const nlohmann::json& object, std::string file, std::string path = "");

    bool Has(const std::string& field) const;
    float Float(const std::string& field, float fallback);
    int Int(const std::string& field, int fallback);
    bool Bool(const std::string& field, bool fallback);
    std::string String(const std::string& field, const std::string& fallback);
    /// The field, which must be present and an array.
    const nlohmann::json& Array(const std::string& field);
    /// The field, which must be present and an object.
    LayoutReader Object(const std::string& field);
    /// Marks a field as read without reading it (one handled elsewhere).
    void Skip(const std::string& field);

    /// Throws for the first field that no read asked for.
    void Finish() const;

    /// The path of a field of this object, for messages ("a.b[3].c").
    std::string PathOf(const std::string& field) const;
    /// The path of an element of an array field of this object.
    std::string PathOf(const std::string& field, std::size_t index) const;
    const std::string& file() const { return file_; }
    /// Throws a LayoutError for the field of this object.
    [[noreturn]] void Fail(const std::string& field, const std::string& expected) const;

    /// Readers of bare values (array elements), for the loaders' own loops.
    static float AsFloat(const nlohmann::json& value, const std::string& file, const std::string& path);
    static int AsInt(const nlohmann::json& value, const std::string& file, const std::string& path);
    static std::string AsString(const nlohmann::json& value, const std::string& file, const std::string& path);

private:
    const nlohmann::json* Find(const std::string& field);

    const nlohmann::json& object_;
    std::string file_;
    std::string path_;
    std::vector<std::string> read_;
};

/// One plain field of a designer record: its name in the file and the member it fills.
template <class Record>
struct LayoutField {
    const char* name;
    std::variant<float Record::*, int Record::*, bool Record::*> member;
};

/// Reads `fields` in their order into `record`; a field the file leaves out keeps the record's
/// value, which is the default a new record has.
template <class Record>
void ReadFields(LayoutReader& reader, Record& record, std::initializer_list<LayoutField<Record>> fields) {
    for (const LayoutField<Record>& field : fields) {
        if (auto* f = std::get_if<float Record::*>(&field.member)) record.*(*f) = reader.Float(field.name, record.*(*f));
        if (auto* i = std::get_if<int Record::*>(&field.member)) record.*(*i) = reader.Int(field.name, record.*(*i));
        if (auto* b = std::get_if<bool Record::*>(&field.member)) record.*(*b) = reader.Bool(field.name, record.*(*b));
    }
}

}  // namespace zorbel
