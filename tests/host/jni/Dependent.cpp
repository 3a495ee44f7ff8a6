// A library of the app that uses the device layer and has no JNI_OnLoad of its own: loading it runs the
// layer's again.
#include "host/Device.h"

extern "C" __attribute__((visibility("default"))) void mvShowLoading() { mv::device().showLoading(); }
