/*
 * Finds or makes the current thread's Java environment and wraps its use in a local reference
 * frame. The constructor pushes the frame and the destructor pops it, which frees the references
 * made in between. The string helpers create several local references and leave them to the
 * caller's frame.
 */
#include "host/jni/JavaScope.h"

namespace mv {
namespace {

constexpr jint kLocalReferences = 16;

// The Java machine cannot shut down while a thread that has ended is still attached to it.
struct ThreadAttachment {
  // Runs when the thread ends. `machine` is set only on threads attached below, so one that Java
  // attached itself is not detached here.
  ~ThreadAttachment() {
    if (machine) machine->DetachCurrentThread();
  }
  JavaVM* machine = nullptr;
};

JNIEnv* environmentOfThisThread(JavaVM& machine) {
  void* environment = nullptr;
  if (machine.GetEnv(&environment, JNI_VERSION_1_6) == JNI_EDETACHED &&
      machine.AttachCurrentThread(&environment, nullptr) == JNI_OK) {
    thread_local ThreadAttachment attachment;
    attachment.machine = &machine;
  }
  return static_cast<JNIEnv*>(environment);
}

bool clearException(JNIEnv& java) {
  const bool thrown = java.ExceptionCheck();
  java.ExceptionClear();
  return thrown;
}

}  // namespace

JavaScope::JavaScope(JavaVM& machine) : environment_(environmentOfThisThread(machine)) {
  // Without a frame the scope tests false, and the destructor then pops nothing.
  if (environment_ && environment_->PushLocalFrame(kLocalReferences) != JNI_OK) {
    caught();
    environment_ = nullptr;
  }
}

JavaScope::~JavaScope() {
  if (!environment_) return;
  caught();
  environment_->PopLocalFrame(nullptr);
}

// Dereferences the environment, so the scope must test true first.
bool JavaScope::caught() const { return clearException(*environment_); }

jstring toJavaString(JNIEnv& java, const std::string& text) {
  const auto length = static_cast<jsize>(text.size());
  jbyteArray bytes = java.NewByteArray(length);
  if (clearException(java)) return nullptr;
  java.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
  jclass type = java.FindClass("java/lang/String");
  jmethodID construct = java.GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
  // Builds the string from bytes and a charset name, so Java does the decoding.
  jobject made = java.NewObject(type, construct, bytes, java.NewStringUTF("UTF-8"));
  return clearException(java) ? nullptr : static_cast<jstring>(made);
}

std::string fromJavaString(JNIEnv& java, jobject text) {
  if (!text) return {};
  jmethodID getBytes = java.GetMethodID(java.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
  auto bytes = static_cast<jbyteArray>(java.CallObjectMethod(text, getBytes, java.NewStringUTF("UTF-8")));
  // After a throw `bytes` holds no usable array, so this comes before its length is read.
  if (clearException(java)) return {};
  const jsize length = java.GetArrayLength(bytes);
  std::string result(length, '\0');
  java.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(result.data()));
  return result;
}

}  // namespace mv
