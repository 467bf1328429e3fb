/*
 * Carries byte strings between C++ and the browser's storage through small JavaScript functions
 * that catch what the browser throws. For the probe and for a write, a null pointer means success
 * and any other is the error text; for a read, null means there is no value. Text comes back in
 * malloc memory, which Take copies and frees, so callers only ever hold ordinary strings.
 */
#include "platform/backends/web/LocalStorage.hpp"

#include <emscripten/emscripten.h>

#include <cstdlib>

// Each call reaches window.localStorage afresh: a page may switch storage off (or a private
// window refuse it) between two calls, and every access may then throw.
EM_JS(char*, zorbel_storage_problem, (), {
    try {
        // Only a real write shows that storage accepts items; reaching the object is not enough.
        const probe = "zorbel.probe";
        window.localStorage.setItem(probe, "1");
        window.localStorage.removeItem(probe);
        return 0;
    } catch (e) {
        return allocateUTF8(String(e && e.name ? e.name + ": " + e.message : e));
    }
});

// A read that throws looks the same as an absent item. The block is one byte longer than the
// value, so an empty item still asks malloc for a byte and is told apart from a missing one. That
// byte is never set, so the caller must go by `length`, not by a terminator.
EM_JS(char*, zorbel_storage_get, (const char* name, int nameLength, int* length), {
    let value;
    try {
        value = window.localStorage.getItem(UTF8ToString(name, nameLength));
    } catch (e) {
        value = null;
    }
    if (value === null) return 0;
    let bytes = [];
    for (let i = 0; i < value.length; ++i) {
        const c = value.charCodeAt(i);
        if (c < 256) bytes.push(c);
        else for (const b of new TextEncoder().encode(value[i])) bytes.push(b);
    }
    const out = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, out);
    HEAP32[length >> 2] = bytes.length;
    return out;
});

// Each byte becomes one argument of fromCharCode, and engines limit how many a call may take,
// hence the slices: 20000 bytes go as 8192, 8192 and 3616.
EM_JS(char*, zorbel_storage_set, (const char* name, int nameLength, const char* value, int valueLength), {
    let text = "";
    for (let i = 0; i < valueLength; i += 8192)
        text += String.fromCharCode.apply(null, HEAPU8.subarray(value + i, value + Math.min(valueLength, i + 8192)));
    try {
        window.localStorage.setItem(UTF8ToString(name, nameLength), text);
        return 0;
    } catch (e) {
        return allocateUTF8(String(e && e.name ? e.name + ": " + e.message : e));
    }
});

EM_JS(void, zorbel_storage_remove, (const char* name, int nameLength), {
    try {
        // A refused removal is dropped, as RemoveItem has no way to report it.
        window.localStorage.removeItem(UTF8ToString(name, nameLength));
    } catch (e) {
    }
});

namespace zorbel {
namespace {

// A string the page made with malloc, taken over and freed.
std::string Take(char* text, std::size_t length) {
    // The explicit length keeps zero bytes inside a stored value.
    std::string out(text, length);
    std::free(text);
    return out;
}

}  // namespace

bool LocalStorage::Available(std::string& why) {
    char* problem = zorbel_storage_problem();
    if (!problem) return true;
    why = Take(problem, std::char_traits<char>::length(problem));
    return false;
}

std::optional<std::string> LocalStorage::GetItem(std::string_view name) {
    int length = 0;
    char* value = zorbel_storage_get(name.data(), static_cast<int>(name.size()), &length);
    if (!value) return std::nullopt;
    return Take(value, static_cast<std::size_t>(length));
}

bool LocalStorage::SetItem(std::string_view name, std::string_view value, std::string& error) {
    char* problem = zorbel_storage_set(name.data(), static_cast<int>(name.size()), value.data(),
                                       static_cast<int>(value.size()));
    if (!problem) return true;
    error = Take(problem, std::char_traits<char>::length(problem));
    return false;
}

void LocalStorage::RemoveItem(std::string_view name) {
    zorbel_storage_remove(name.data(), static_cast<int>(name.size()));
}

}  // namespace zorbel
