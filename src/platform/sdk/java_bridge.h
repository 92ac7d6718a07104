#pragma once
// The engine's bridge to the Java side of Android: make objects of a class, call their methods,
// release them. Errors of the Java side arrive as JavaError.
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace pelorin {

struct JavaObject {
    int id = 0;
    explicit operator bool() const { return id != 0; }
};

using JavaValue = std::variant<std::monostate, bool, int, double, std::string, JavaObject>;

class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JavaBridge {
public:
    virtual ~JavaBridge() = default;
    // The current activity of the engine's player class.
    virtual JavaObject CurrentActivity() = 0;
    virtual JavaObject New(const std::string& className, const std::vector<JavaValue>& args) = 0;
    virtual JavaValue Call(JavaObject target, const std::string& method, const std::vector<JavaValue>& args) = 0;
    virtual void Release(JavaObject object) = 0;
};

// For tests: every call is written down in order as text ("new com.x.Y(#1)", "#2.start()",
// "release #1"); a method named in `failOn` raises a JavaError, and `answers` gives a method's result.
class RecordingJavaBridge : public JavaBridge {
public:
    JavaObject CurrentActivity() override;
    JavaObject New(const std::string& className, const std::vector<JavaValue>& args) override;
    JavaValue Call(JavaObject target, const std::string& method, const std::vector<JavaValue>& args) override;
    void Release(JavaObject object) override;

    static std::string Describe(const JavaValue& value);

    std::vector<std::string> calls;
    std::string failOn;
    std::vector<std::pair<std::string, JavaValue>> answers;

private:
    std::string Args(const std::vector<JavaValue>& args) const;
    int nextId_ = 1;
};

}  // namespace pelorin
