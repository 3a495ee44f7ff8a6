package com.marblevane;

import java.io.File;
import java.net.URL;
import java.net.URLClassLoader;

/** Loads native libraries as a class of the app would, and tells what Java reported: nothing if it loaded. */
public class Libraries {
  /** Without a folder by this class's own loader; with one by a loader that sees only the classes there. */
  public static String load(String library, String folder) throws Exception {
    if (folder == null) return loadHere(library);
    URL[] path = {new File(folder).toURI().toURL()};
    try (URLClassLoader alone = new URLClassLoader(path, null)) {
      Class<?> libraries = alone.loadClass(Libraries.class.getName());
      return (String) libraries.getMethod("loadHere", String.class).invoke(null, library);
    }
  }

  public static String loadHere(String library) {
    try {
      System.load(library);
      return "";
    } catch (Throwable thrown) {
      return thrown + (thrown.getCause() == null ? "" : " caused by " + thrown.getCause());
    }
  }
}
