#include "host/jni/JniDevice.h"

#include <gmock/gmock.h>

#include <thread>

#include "core/bridge/BridgeAd.h"
#include "core/events/QMEvent.h"
#include "core/events/QMEventHelper.h"
#include "engine/base/Files.h"
#include "engine/scene/Stage.h"
#include "host/Lifecycle.h"
#include "host/jni/JavaScope.h"

namespace mv {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Without its event log: when a load fails, the Java machine unloads the library and then logs its name from
// memory that the unloading freed, which AddressSanitizer reports.
JavaVM* startJava() {
  std::string texts[] = {"-Djava.class.path=" MV_CLASSES,
                         "-Dlibrary=" MV_LIBRARY,
                         "-Duser.language=zh",
                         "-Xcheck:jni",
                         "-XX:-UsePerfData",
                         "-XX:+UnlockDiagnosticVMOptions",
                         "-XX:-LogEvents"};
  std::vector<JavaVMOption> options;
  for (std::string& text : texts) options.push_back({text.data()});
  JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data()};
  JavaVM* machine = nullptr;
  void* environment = nullptr;
  if (JNI_CreateJavaVM(&machine, &environment, &arguments) != JNI_OK) std::abort();
  return machine;
}

JavaVM& machine() {
  static JavaVM* started = startJava();
  return *started;
}

// A library loaded as a class of the app would load it: from the class path or, given a folder, by a class
// loader that sees only the classes there. What Java reported: empty when the library loaded.
std::string loadFromJava(const char* library, const char* classFolder = nullptr) {
  const JavaScope java(machine());
  jclass libraries = java->FindClass("com/marblevane/Libraries");
  jmethodID load =
      java->GetStaticMethodID(libraries, "load", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
  jobject reported = java->CallStaticObjectMethod(libraries, load, toJavaString(*java, library),
                                                  classFolder ? toJavaString(*java, classFolder) : nullptr);
  EXPECT_FALSE(java.caught());
  return fromJavaString(*java, reported);
}

const char* const kAllNews[] = {
    "video_over:",        "video_cancel:",  "android_ads_url:link", "android_ads_img:ad.png",
    "FB_TOKEN_GOT:token", "FB_TOKEN_FAIL:", "FB_TOKEN_FAIL:",       "android_back:"};

class Ear : public QMEvent {
 public:
  Ear() {
    for (const char* name :
         {events::kVideoOver, events::kVideoCancel, events::kPromotionLink, events::kPromotionPicture,
          events::kTokenGot, events::kTokenFail, events::kBack}) {
      addQMHandler(name, 0);
    }
  }
  void onQMEvent(const tagQMEvent& event) override { heard.push_back(event.name + ":" + event.text); }

  std::vector<std::string> heard;
};

class JniDeviceTest : public testing::Test {
 protected:
  JniDeviceTest() {
    files().setFolders(assetsBesideProgram(), testing::TempDir());
    takeCalls();
    BridgeAd::listenToDevice();
  }
  ~JniDeviceTest() override { shutDown(); }

  std::string takeCalls() {
    jmethodID method = java->GetStaticMethodID(bridge, "takeCalls", "()Ljava/lang/String;");
    jobject calls = java->CallStaticObjectMethod(bridge, method);
    EXPECT_FALSE(java.caught());
    return fromJavaString(*java, calls);
  }

  std::vector<std::string> eventsRaisedBy(const char* method) {
    Ear* ear = make<Ear>();
    stage().showScene(Scene::holding(ear));
    java->CallStaticVoidMethod(bridge, java->GetStaticMethodID(bridge, method, "()V"));
    EXPECT_FALSE(java.caught());
    EXPECT_THAT(ear->heard, ElementsAre());
    eventHub().update();
    return ear->heard;
  }

  // Java hears the program, and the listener of the program hears Java.
  void expectHeardBothWays() {
    EXPECT_THAT(eventsRaisedBy("sendAllNews"), ElementsAreArray(kAllNews));
    BridgeAd::gotoMore();
    EXPECT_EQ(takeCalls(), "gotoMore; ");
  }

  JavaScope java{machine()};
  jclass bridge = java->FindClass("com/marblevane/BridgeJNI");
};

TEST_F(JniDeviceTest, EveryRequestReachesItsJavaMethod) {
  BridgeAd::showAds();
  BridgeAd::hideAds();
  BridgeAd::showVideo();
  BridgeAd::showInterstritial(3, 60);
  BridgeAd::gotoMore();
  BridgeAd::gotoLink("link");
  BridgeAd::sendEvent("Play_2048");
  BridgeAd::pushMessage(30, "gift");
  BridgeAd::addLoading();
  BridgeAd::removeLoading();
  BridgeAd::onFacebookLogin();
  device().share("云石🍉");
  EXPECT_EQ(takeCalls(),
            "showAds; hideAds; showVideo; showInterstritial 3 60; gotoMore; gotoLink link; "
            "GASend Marblevane5 Play_2048; pushMessage gift 30; showLoading; removeLoading; loginFacebook; "
            "share 云石🍉 3; ");
  EXPECT_TRUE(BridgeAd::isVideoReady());
  EXPECT_EQ(BridgeAd::getVersion(), "5.0 云石");
  EXPECT_EQ(device().language(), "zh");
}

TEST_F(JniDeviceTest, AThreadThatJavaDoesNotKnowIsAttached) {
  std::thread([] { device().gotoLink("from afar"); }).join();
  EXPECT_EQ(takeCalls(), "gotoLink from afar; ");
}

TEST_F(JniDeviceTest, AMethodThatIsMissingOrThrowsDoesNothing) {
  const JniDevice faulty(*java, java->FindClass("com/marblevane/BridgeJNI$Faulty"));
  BridgeAd::showAds();
  BridgeAd::gotoLink("link");
  EXPECT_FALSE(BridgeAd::isVideoReady());
  EXPECT_EQ(BridgeAd::getVersion(), "");
  EXPECT_FALSE(java.caught());
  EXPECT_EQ(takeCalls(), "");
}

TEST_F(JniDeviceTest, CallbacksFromAJavaThreadBecomeEventsOnTheMainThread) {
  EXPECT_THAT(eventsRaisedBy("sendAllNews"), ElementsAreArray(kAllNews));
}

TEST_F(JniDeviceTest, NoCallbackIsLostAmongSeveralThreads) {
  EXPECT_EQ(eventsRaisedBy("finishAThousandVideos").size(), 1000u);
}

// The Java machine runs the layer's JNI_OnLoad again for a library that needs the layer and has no
// JNI_OnLoad of its own. The listener set at start-up still hears everything.
TEST_F(JniDeviceTest, ALibraryLoadedLaterThatNeedsTheLayerLeavesItsCallbacksHeard) {
  Device* const listened = &device();
  EXPECT_EQ(loadFromJava(MV_DEPENDENT), "");
  EXPECT_EQ(&device(), listened);
  expectHeardBothWays();
}

// In a process of its own: the first loads of the layer in the Java machine happen here, before the fixture
// finds the bridge. One where the bridge class is out of reach fails and names it; the next, through the
// library that needs the layer, makes the whole layer.
class JniFirstLoadTest : public JniDeviceTest {
 protected:
  static void SetUpTestSuite() {
    loadedBefore = dynamic_cast<JniDevice*>(&device()) != nullptr;
    refused = loadFromJava(MV_DEPENDENT, MV_ALONE);
    madeByTheRefusedLoad = dynamic_cast<JniDevice*>(&device()) != nullptr;
    loaded = loadFromJava(MV_DEPENDENT);
  }

  static inline bool loadedBefore = false;
  static inline std::string refused;
  static inline bool madeByTheRefusedLoad = false;
  static inline std::string loaded;
};

TEST_F(JniFirstLoadTest, AMissingBridgeClassIsNamedAndLeavesNothingHalfMade) {
  ASSERT_FALSE(loadedBefore) << "runs only in a process of its own: --gtest_filter=JniFirstLoadTest.*";
  EXPECT_THAT(refused,
              testing::StartsWith("java.lang.UnsatisfiedLinkError: libmarblevane_jni needs the class "
                                  "com.marblevane.BridgeJNI"));
  EXPECT_THAT(refused,
              testing::HasSubstr("caused by java.lang.NoClassDefFoundError: com/marblevane/BridgeJNI"));
  EXPECT_FALSE(madeByTheRefusedLoad);

  EXPECT_EQ(loaded, "");
  expectHeardBothWays();
}

}  // namespace
}  // namespace mv
