package com.marblevane;

/** Loads native libraries as a class of the app would, and tells what Java reported: nothing if it loaded. */
public class Libraries {
  public static String load(String library) {
    try {
      System.load(library);
      return "";
    } catch (Throwable thrown) {
      return thrown.toString();
    }
  }
}
