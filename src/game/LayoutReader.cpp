/*
 * Turns the fields of one JSON object into checked C++ values and throws a LayoutError with the
 * file and the field's path at the first one that does not fit. The typed getters look fields up
 * through Find, which notes each name asked for, present or not. Finish then refuses the keys that
 * were not noted, so it has to come after the last read. A nested object gets a reader of its own,
 * with a longer path and its own Finish to call.
 */
#include "game/LayoutReader.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zorbel {
namespace {

// Supplies the "got ..." part of the messages. Integers, signed or not, reach the default case.
std::string Describe(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return "a boolean";
        case nlohmann::json::value_t::string: return "a string";
        case nlohmann::json::value_t::array: return "an array";
        case nlohmann::json::value_t::object: return "an object";
        case nlohmann::json::value_t::number_float: {
            // 1e300 is written like a fraction but has none; calling it one would send
            // the designer looking for a decimal point.
            const double d = value.get<double>();
            return d == std::floor(d) ? "a number" : "a number with a fraction";
        }
        default: return "a number";
    }
}

}  // namespace

// Refusing a non-object here lets the other methods look up keys without testing again. The
// message uses the members because the parameters have been moved from.
LayoutReader::LayoutReader(const nlohmann::json& object, std::string file, std::string path)
    : object_(object), file_(std::move(file)), path_(std::move(path)) {
    if (!object_.is_object()) throw LayoutError(file_, path_, "an object, got " + Describe(object_));
}

// With the path tournamentAISettings[2], the field minRoundScore gives
// tournamentAISettings[2].minRoundScore.
std::string LayoutReader::PathOf(const std::string& field) const {
    return path_.empty() ? field : path_ + "." + field;
}

std::string LayoutReader::PathOf(const std::string& field, std::size_t index) const {
    return PathOf(field) + "[" + std::to_string(index) + "]";
}

// Does not return. Callers such as Array rely on that when they dereference a pointer right after
// the null test.
void LayoutReader::Fail(const std::string& field, const std::string& expected) const {
    throw LayoutError(file_, PathOf(field), expected);
}

// Does not note the name, so a field that is only asked about here is still refused by Finish. A
// field holding null counts as present.
bool LayoutReader::Has(const std::string& field) const { return object_.contains(field); }

// A null pointer means that the field is absent; a JSON null is returned as a value, and the typed
// getters then refuse it.
const nlohmann::json* LayoutReader::Find(const std::string& field) {
    if (std::find(read_.begin(), read_.end(), field) == read_.end()) read_.push_back(field);
    auto it = object_.find(field);
    return it == object_.end() ? nullptr : &*it;
}

// Notes the name so that Finish accepts it, whatever its value.
void LayoutReader::Skip(const std::string& field) { Find(field); }

float LayoutReader::AsFloat(const nlohmann::json& value, const std::string& file, const std::string& path) {
    if (!value.is_number()) throw LayoutError(file, path, "a number, got " + Describe(value));
    const double d = value.get<double>();
    // Tested as a double, before the cast: 1e39 is beyond a float and is refused here.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        throw LayoutError(file, path, "a number that fits a float");
    return static_cast<float>(d);
}

int LayoutReader::AsInt(const nlohmann::json& value, const std::string& file, const std::string& path) {
    if (value.is_number_integer()) {
        // The library keeps non-negative numbers from a parsed file as unsigned, so each kind is
        // read in its own 64-bit type and compared before it is narrowed. 3000000000 is refused
        // instead of wrapping to a negative int.
        if (value.is_number_unsigned()) {
            const auto u = value.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                throw LayoutError(file, path, "an integer that fits an int");
            return static_cast<int>(u);
        }
        const auto i = value.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
            throw LayoutError(file, path, "an integer that fits an int");
        return static_cast<int>(i);
    }
    // 4.0 is a whole number a hand-edited file may well hold; 4.5 is a mistake.
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (std::isfinite(d) && d == std::floor(d)) {
            // The range test must precede the cast, since converting a double outside int's range
            // is undefined.
            if (d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max())
                return static_cast<int>(d);
            throw LayoutError(file, path, "an integer that fits an int");
        }
    }
    throw LayoutError(file, path, "an integer, got " + Describe(value));
}

std::string LayoutReader::AsString(const nlohmann::json& value, const std::string& file, const std::string& path) {
    if (!value.is_string()) throw LayoutError(file, path, "a string, got " + Describe(value));
    return value.get<std::string>();
}

// The fallback is for an absent field only; a value of the wrong type throws.
float LayoutReader::Float(const std::string& field, float fallback) {
    const nlohmann::json* v = Find(field);
    return v ? AsFloat(*v, file_, PathOf(field)) : fallback;
}

int LayoutReader::Int(const std::string& field, int fallback) {
    const nlohmann::json* v = Find(field);
    return v ? AsInt(*v, file_, PathOf(field)) : fallback;
}

bool LayoutReader::Bool(const std::string& field, bool fallback) {
    const nlohmann::json* v = Find(field);
    if (!v) return fallback;
    if (!v->is_boolean()) Fail(field, "true or false, got " + Describe(*v));
    return v->get<bool>();
}

std::string LayoutReader::String(const std::string& field, const std::string& fallback) {
    const nlohmann::json* v = Find(field);
    return v ? AsString(*v, file_, PathOf(field)) : fallback;
}

// An empty array passes, so callers that need entries must test for them.
const nlohmann::json& LayoutReader::Array(const std::string& field) {
    const nlohmann::json* v = Find(field);
    if (!v) Fail(field, "an array (the field is missing)");
    if (!v->is_array()) Fail(field, "an array, got " + Describe(*v));
    return *v;
}

// A value of another type is refused by the new reader's constructor.
LayoutReader LayoutReader::Object(const std::string& field) {
    const nlohmann::json* v = Find(field);
    if (!v) Fail(field, "an object (the field is missing)");
    return LayoutReader(*v, file_, PathOf(field));
}

// Without this check a misspelt optional field would go unnoticed and its fallback would be used.
void LayoutReader::Finish() const {
    for (auto it = object_.begin(); it != object_.end(); ++it)
        if (std::find(read_.begin(), read_.end(), it.key()) == read_.end())
            throw LayoutError(file_, PathOf(it.key()), "one of the fields this object has (this name is unknown; misspelt?)");
}

}  // namespace zorbel
