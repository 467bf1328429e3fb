#pragma once
// The phone's system objects, reached by method name, as the platform's
// bridge offers them. The desktop has none: there the game is given no bridge
// and a vibration has nowhere to go.
#include <cstdint>
#include <memory>
#include <string>

namespace zorbel {

class NativeObject {
public:
    virtual ~NativeObject() = default;
    /// Calls a method with one text argument that returns an object; nullptr when it gives none.
    virtual std::shared_ptr<NativeObject> CallObject(const std::string& method, const std::string& argument) = 0;
    /// Calls a method with one 64-bit integer argument and no result.
    virtual void CallVoid(const std::string& method, std::int64_t argument) = 0;
};

class NativeBridge {
public:
    virtual ~NativeBridge() = default;
    /// The app's current activity; nullptr when there is none.
    virtual std::shared_ptr<NativeObject> CurrentActivity() = 0;
};

}  // namespace zorbel
