#pragma once

#include "platform/app_info.h"

namespace plumopal::platform {

class AdNetwork;
class Analytics;
class Browser;
class Clock;
class DataFolder;
class Folder;
class Http;
class Links;
class Microphone;
class Notifications;
class Preferences;
class PushService;
class StreamResolver;
class Video;
class Window;

/// Everything outside the game. The platform that hands it out must outlive it.
struct Services {
  AppInfo app;
  Clock& clock;
  Folder& assets;
  DataFolder& data;
  Preferences& preferences;
  Http& http;
  Window& window;
  Microphone& microphone;
  Video& video;
  StreamResolver& streams;
  Browser& browser;
  Links& links;
  AdNetwork& ads;
  Analytics& firstAnalytics;
  Analytics& secondAnalytics;
  Notifications& notifications;
  PushService& push;
};

}  // namespace plumopal::platform
