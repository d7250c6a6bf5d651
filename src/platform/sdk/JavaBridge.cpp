/*
 * Checks calls to Java before they are made: a JNI signature is split into type descriptors, these
 * are compared with the values a caller supplies, and a mismatch is worded for an error message.
 * ParseJavaSignature walks the text one descriptor at a time, and CheckJavaArguments builds on it,
 * so a malformed signature is reported before the arguments are looked at. Nothing here touches
 * the VM or keeps state between calls.
 */
#include "platform/sdk/JavaBridge.h"

namespace sdk {

namespace {

// The length of the type descriptor that starts at `at`, or 0 when there is none.
std::size_t DescriptorLength(std::string_view s, std::size_t at) {
    // Array brackets are skipped first but counted in the length: "[Ljava/lang/String;" at 0 gives
    // i = 1, end = 18 and a length of 19. V falls to the default, so void is neither a parameter
    // nor an array element.
    std::size_t i = at;
    while (i < s.size() && s[i] == '[') ++i;
    if (i >= s.size()) return 0;
    switch (s[i]) {
        case 'Z': case 'B': case 'C': case 'S': case 'I': case 'J': case 'F': case 'D':
            return i + 1 - at;
        case 'L': {
            std::size_t end = s.find(';', i);
            if (end == std::string_view::npos || end == i + 1) return 0;
            return end + 1 - at;
        }
        default:
            return 0;
    }
}

// Returns what the type wants, or empty text when the value fits. Nothing is converted, and the
// type must not be empty because type[0] is read.
std::string Fits(const std::string& type, const JavaValue& v) {
    const bool isNull = std::holds_alternative<std::monostate>(v);
    if (type == "Z") return std::holds_alternative<bool>(v) ? "" : "boolean";
    if (type == "I") return std::holds_alternative<int>(v) ? "" : "int";
    if (type == "Ljava/lang/String;") return isNull || std::holds_alternative<std::string>(v) ? "" : "String";
    if (type == "[Ljava/lang/String;")
        return isNull || std::holds_alternative<std::vector<std::string>>(v) ? "" : "String[]";
    if (type[0] == 'L' || type[0] == '[') {
        // A std::string does not pass for java.lang.Object: a class type other than String takes a
        // JavaRef or null.
        if (type[0] == 'L' && (isNull || std::holds_alternative<JavaRef>(v))) return "";
        if (type[0] == '[' && isNull) return "";
        return type[0] == 'L' ? "an object" : "an array the bridge cannot carry";
    }
    return "a type the bridge cannot carry";
}

}  // namespace

JavaRef JavaResult::Object() const {
    const JavaRef* r = std::get_if<JavaRef>(&value);
    return r ? *r : nullptr;
}

bool ParseJavaSignature(std::string_view signature, JavaSignature& out, std::string& error) {
    out = {};
    if (signature.empty() || signature[0] != '(') {
        error = "a signature starts with '('";
        return false;
    }
    std::size_t i = 1;
    while (i < signature.size() && signature[i] != ')') {
        std::size_t n = DescriptorLength(signature, i);
        if (n == 0) {
            error = "no type at position " + std::to_string(i);
            return false;
        }
        out.parameters.emplace_back(signature.substr(i, n));
        i += n;
    }
    if (i >= signature.size()) {
        error = "no ')'";
        return false;
    }
    ++i;
    // V is accepted just here, and the result must end the text: "()VV" has i = 2 and n = 1 but
    // size 4, so it is refused.
    std::size_t n = i < signature.size() && signature[i] == 'V' ? 1 : DescriptorLength(signature, i);
    if (n == 0 || i + n != signature.size()) {
        error = "no single result type after ')'";
        return false;
    }
    out.result = std::string(signature.substr(i, n));
    return true;
}

std::string CheckJavaArguments(std::string_view signature, const JavaArgs& args) {
    JavaSignature sig;
    std::string error;
    if (!ParseJavaSignature(signature, sig, error)) return "bad signature: " + error;
    if (sig.parameters.size() != args.size())
        return "takes " + std::to_string(sig.parameters.size()) + " arguments, given " + std::to_string(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string wanted = Fits(sig.parameters[i], args[i]);
        if (!wanted.empty())
            return "argument " + std::to_string(i + 1) + " (" + sig.parameters[i] + ") wants " + wanted + ", given " +
                   std::string(JavaValueKind(args[i]));
    }
    return "";
}

std::string_view JavaValueKind(const JavaValue& value) {
    // The cases follow the order of the alternatives in JavaValue and must change with it.
    switch (value.index()) {
        case 0: return "null";
        case 1: return "bool";
        case 2: return "int";
        case 3: return "String";
        case 4: return "String[]";
        default: return "object";
    }
}

std::string JavaCallName(std::string_view className, std::string_view method, std::string_view signature) {
    std::string s(className);
    s += '.';
    s += method;
    s += signature;
    return s;
}

}  // namespace sdk
