/*
 * Runs one Java VM for the whole process and wraps each test in a setup and cleanup on it. The
 * VM's printing goes through CollectOutput into a shared string under a mutex; TakeOutput empties
 * that string, and TearDown turns what is left into test failures. Start-up has a fixed order: the
 * VM first, then JVMTI for counting references, then the bridge, and a failure at any of these
 * steps aborts. The reference counts come from walking the VM's roots afresh on each call.
 */
#include "jvm/JvmRig.h"

#include <jvmti.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "plugin/core/QSDK.h"

namespace jvm_testing {

namespace {

// Guards g_output, since the VM may print from threads of its own while a test is taking the text.
std::mutex g_outputMutex;
std::string g_output;

// Stands in for vfprintf, so it returns the formatted length. A message longer than 2047
// characters is stored cut to that length, while the returned number is that of the whole message.
jint JNICALL CollectOutput(FILE*, const char* format, va_list args) {
    char buffer[2048];
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    std::lock_guard lock(g_outputMutex);
    g_output += buffer;
    return n;
}

struct RootCount {
    int locals = 0, globals = 0;
};

jint JNICALL CountRoot(jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo*, jlong, jlong, jlong, jlong*,
                       jlong*, jint, void* data) {
    auto* count = static_cast<RootCount*>(data);
    if (kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL) ++count->locals;
    if (kind == JVMTI_HEAP_REFERENCE_JNI_GLOBAL) ++count->globals;
    return 0;  // roots only: do not follow them into the heap
}

// Ends the process instead of failing one test, because without a VM and a bridge every later test
// would work with null pointers.
[[noreturn]] void Abort(const std::string& why) {
    std::fprintf(stderr, "JVM tests: %s\n", why.c_str());
    std::abort();
}

}  // namespace

Jvm& Jvm::Get() {
    static Jvm* jvm = new Jvm;  // never destroyed: a VM cannot be started again in one process
    return *jvm;
}

Jvm::Jvm() {
    // A named string because the options hold a bare pointer into it; it has to live until
    // JNI_CreateJavaVM has returned.
    std::string classPath = "-Djava.class.path=" TIDY_JVM_CLASSPATH;
    JavaVMOption options[] = {
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        {classPath.data(), nullptr},
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&CollectOutput)},
        // Small and quiet: ctest runs several of these processes side by side.
        {const_cast<char*>("-Xmx64m"), nullptr},
        {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
        {const_cast<char*>("-XX:-UsePerfData"), nullptr},
    };
    JavaVMInitArgs init{};
    init.version = JNI_VERSION_1_8;
    init.nOptions = static_cast<jint>(std::size(options));
    init.options = options;
    // An option the VM does not know makes the start fail, so a mistyped setting cannot be
    // silently dropped.
    init.ignoreUnrecognized = JNI_FALSE;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &init) != JNI_OK) Abort("the Java VM did not start");

    jvmtiEnv* ti = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&ti), JVMTI_VERSION_1_2) != JNI_OK) Abort("no JVMTI");
    jvmtiCapabilities caps{};
    // FollowReferences needs this capability even though no object is tagged here.
    caps.can_tag_objects = 1;
    if (ti->AddCapabilities(&caps) != JVMTI_ERROR_NONE) Abort("JVMTI cannot walk the heap's roots");
    jvmti_ = ti;

    std::string error;
    bridge_ = sdk::JniJavaBridge::Create(vm, "org.tidyhouse.test.TestHost", error);
    if (!bridge_) Abort(error);
}

// Splits at newlines and drops empty lines; a last piece without a newline still counts as a line.
// The text "a\n\nb" gives a and b.
std::vector<std::string> Jvm::TakeOutput() {
    std::lock_guard lock(g_outputMutex);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < g_output.size()) {
        std::size_t end = g_output.find('\n', start);
        if (end == std::string::npos) end = g_output.size();
        if (end > start) lines.push_back(g_output.substr(start, end - start));
        start = end + 1;
    }
    g_output.clear();
    return lines;
}

// No heap filter, no class and no starting object: the walk begins at the VM's roots. The count's
// address is handed to CountRoot as its user data.
static RootCount CountRoots(void* jvmti) {
    RootCount count;
    jvmtiHeapCallbacks callbacks{};
    callbacks.heap_reference_callback = &CountRoot;
    if (static_cast<jvmtiEnv*>(jvmti)->FollowReferences(0, nullptr, nullptr, &callbacks, &count) != JVMTI_ERROR_NONE)
        ADD_FAILURE() << "JVMTI FollowReferences failed";
    return count;
}

int Jvm::LocalRefs() { return CountRoots(jvmti_).locals; }
int Jvm::GlobalRefs() { return CountRoots(jvmti_).globals; }

// Members are built in the order the class declares them, so previous_ is read after the fake SDKs
// and the harness exist. The body then swaps only the Java bridge and keeps the other services as
// they are.
JvmTest::JvmTest() : jvm(Jvm::Get()), previous_(sdk::Current()) {
    sdk::Services s = sdk::Current();
    s.java = &jvm.bridge();
    sdk::Install(s);
    QPlugins::Core::QSDK::Shutdown();
    // Throws away calls recorded before this test, so that the test's first take holds only its
    // own.
    JavaCalls();
    // What the VM printed so far (its start among it) stays for this test's TearDown to see.
}

// Only the bridge is put back here. This body runs before the members are destroyed, so the
// harness and the fakes are still alive during the shutdown.
JvmTest::~JvmTest() {
    QPlugins::Core::QSDK::Shutdown();
    sdk::Services s = sdk::Current();
    s.java = previous_.java;
    sdk::Install(s);
}

void JvmTest::TearDown() {
    // Shut down before the output is taken, so that anything the VM prints during the shutdown
    // fails this test and not the next.
    QPlugins::Core::QSDK::Shutdown();
    for (const std::string& line : jvm.TakeOutput()) ADD_FAILURE() << "the Java VM printed: " << line;
}

// A result that holds no list of strings, for whatever reason, comes back as an empty list and not
// as an error.
std::vector<std::string> JvmTest::JavaCalls() {
    sdk::JavaResult r = Static("org.tidyhouse.test.Recorder", "take", "()[Ljava/lang/String;");
    const auto* calls = std::get_if<std::vector<std::string>>(&r.value);
    return calls ? *calls : std::vector<std::string>{};
}

sdk::JavaResult JvmTest::Static(const std::string& cls, const std::string& method, const std::string& signature,
                                const sdk::JavaArgs& args) {
    return jvm.bridge().CallStatic(cls, method, signature, args);
}

}  // namespace jvm_testing
