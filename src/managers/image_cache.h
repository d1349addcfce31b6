// The pictures downloaded in this run: which address lies in which file of the temporary folder.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/graphics.h"
#include "platform/http.h"

namespace rovido {

class ApiClient;
struct BuildSettings;
struct Phone;

struct DownloadOptions {
  bool is_recycle = true;  // false asks the server again, though the picture is here
  bool isCancel = true;    // the download goes on the client's cancel list
};

class ImageCache final : public Owner {
 public:
  using OnLoaded = Callback<const PicturePtr&>;

  ImageCache(const Phone& phone, const BuildSettings& settings, ApiClient& RVN)
      : phone_(phone), settings_(settings), RVN_(RVN) {}

  // Calls back at once with a picture that is here, and never for an address that gives none. Those who ask
  // while a download runs share it.
  void load(const std::string& url, OnLoaded onLoaded, DownloadOptions options = {});
  // Removes every file of the temporary folder, whoever wrote it.
  void clearTempDir();

  // The name that an address's file would like to have. Several addresses may want the same.
  std::string convertImageName(const std::optional<std::string>& url) const;

 private:
  struct File {
    std::string name;
    size_t digest = 0;  // of its bytes
    PicturePtr picture;
  };
  struct Entry {
    File file;
    RequestHandle download;
    std::vector<OnLoaded> waiting;
  };

  void finish(const std::string& url, const RequestEvent& event);
  bool keep(File& file, const std::string& url, const std::string& bytes);
  std::string freeFileName(const std::string& url);
  void removeUnusedFiles();

  const Phone& phone_;
  const BuildSettings& settings_;
  ApiClient& RVN_;
  std::unordered_map<std::string, Entry> entries_;  // by address
  std::vector<File> replaced_;  // older pictures of an address, which may still be on view
  int namesTaken_ = 0;
};

// What follows the last "/", and the last "."; the whole address when it has none.
std::string urlToImageName(std::string_view url);
std::string urlToImageType(std::string_view url);

}  // namespace rovido
