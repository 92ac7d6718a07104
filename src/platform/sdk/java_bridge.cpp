/*
 * Stands in for the Java side by writing each call down as a line of text and handing out numbers
 * as objects. CurrentActivity and New draw their ids from one counter, so "#1" in a later line
 * points back at the first object made. A call's line is added before a failure set by `failOn` is
 * raised, so the failed call is in the record too.
 */
#include "platform/sdk/java_bridge.h"

namespace pelorin {

namespace {

// "#" and the id, built by appending (GCC 12 warns falsely about a literal plus a string here).
std::string Hash(int id) {
    std::string text(1, '#');
    text += std::to_string(id);
    return text;
}

}  // namespace

std::string RecordingJavaBridge::Describe(const JavaValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(double d) const { return std::to_string(d); }
        std::string operator()(const std::string& s) const {
            std::string quoted(1, '"');
            quoted.append(s).push_back('"');
            return quoted;
        }
        std::string operator()(JavaObject o) const { return Hash(o.id); }
    };
    return std::visit(Visitor{}, value);
}

std::string RecordingJavaBridge::Args(const std::vector<JavaValue>& args) const {
    std::string out;
    // The comma depends on whether `out` is still empty. That works because Describe gives no
    // empty text: even an empty string comes out as two quotes.
    for (const auto& a : args) out += (out.empty() ? "" : ", ") + Describe(a);
    return out;
}

JavaObject RecordingJavaBridge::CurrentActivity() {
    JavaObject activity{nextId_++};
    calls.push_back("activity " + Hash(activity.id));
    return activity;
}

JavaObject RecordingJavaBridge::New(const std::string& className, const std::vector<JavaValue>& args) {
    calls.push_back("new " + className + "(" + Args(args) + ")");
    // Raised before the counter moves, so a failed New uses up no id: if 2 was next, the next
    // object is still #2.
    if (failOn == className) throw JavaError("cannot make " + className);
    return JavaObject{nextId_++};
}

JavaValue RecordingJavaBridge::Call(JavaObject target, const std::string& method, const std::vector<JavaValue>& args) {
    std::string call = Hash(target.id);
    call.append(".").append(method).append("(").append(Args(args)).append(")");
    calls.push_back(call);
    if (failOn == method) throw JavaError(method + " failed");
    // The first entry with this name wins, whatever the target or arguments; without one the
    // result is null.
    for (const auto& [name, value] : answers)
        if (name == method) return value;
    return std::monostate{};
}

void RecordingJavaBridge::Release(JavaObject object) { calls.push_back("release " + Hash(object.id)); }

}  // namespace pelorin
