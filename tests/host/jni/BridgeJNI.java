package com.marblevane;

/** A Java side that notes what it is asked, and calls back from threads of its own. */
public class BridgeJNI {
  private static final StringBuffer calls = new StringBuffer();

  static {
    System.load(System.getProperty("library"));
  }

  static native void OnVideoFinished(int ok);
  static native void OnAdsImageDownloadOk(String picture, String link);
  static native void OnBackPressed();
  static native void OnFacebookToken(String token);

  public static void showAds() { note("showAds"); }
  public static void hideAds() { note("hideAds"); }
  public static void showVideo() { note("showVideo"); }
  public static boolean isVideoReady() { return true; }
  public static void showInterstritial(int id, int seconds) { note("showInterstritial " + id + " " + seconds); }
  public static void gotoMore() { note("gotoMore"); }
  public static void gotoLink(String url) { note("gotoLink " + url); }
  public static void share(String text) { note("share " + text + " " + text.codePoints().count()); }
  public static void GASend(String category, String action) { note("GASend " + category + " " + action); }
  public static void pushMessage(String text, int seconds) { note("pushMessage " + text + " " + seconds); }
  public static void showLoading() { note("showLoading"); }
  public static void removeLoading() { note("removeLoading"); }
  public static void loginFacebook() { note("loginFacebook"); }
  public static String getVersion() { return "5.0 云石"; }

  static String takeCalls() {
    String taken = calls.toString();
    calls.setLength(0);
    return taken;
  }

  static void sendAllNews() throws InterruptedException {
    onThreads(1, () -> {
      OnVideoFinished(1);
      OnVideoFinished(2);
      OnAdsImageDownloadOk("ad.png", "link");
      OnFacebookToken("token");
      OnFacebookToken("");
      OnFacebookToken(null);
      OnBackPressed();
    });
  }

  static void finishAThousandVideos() throws InterruptedException {
    onThreads(4, () -> {
      for (int i = 0; i < 250; i++) OnVideoFinished(1);
    });
  }

  private static void onThreads(int count, Runnable work) throws InterruptedException {
    Thread[] threads = new Thread[count];
    for (int i = 0; i < count; i++) (threads[i] = new Thread(work)).start();
    for (Thread thread : threads) thread.join();
  }

  private static void note(String call) { calls.append(call).append("; "); }

  /** A Java side that lacks most methods, and fails in those it has. */
  static class Faulty {
    public static void showAds() { throw new IllegalStateException(); }
    public static String getVersion() { throw new IllegalStateException(); }
  }
}
