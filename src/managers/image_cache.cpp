/*
 * Downloads pictures into the temporary folder and shares them among callers by URL. A load either
 * answers from the entry at once or joins the entry's waiting list; finish then stores the bytes
 * through keep and calls everyone who waited. New bytes get a new file, and the replaced one is
 * deleted only after its last user has let go.
 */
#include "managers/image_cache.h"

#include <algorithm>
#include <random>

#include "api/api_client.h"
#include "base/address.h"
#include "base/text.h"
#include "platform/files.h"
#include "platform/phone.h"
#include "store/build_settings.h"

namespace rovido {
namespace {

constexpr size_t longestName = 120;

FileRef temporary(const std::string& name) { return {Folder::temporary, name}; }

// Deletes every `word` together with the character that follows it.
std::string withoutWord(std::string_view text, std::string_view word) {
  std::string kept;
  while (!text.empty()) {
    // A word at the very end has no following character and is kept. The empty word must be ruled
    // out, since it matches everywhere and would delete the whole text.
    if (!word.empty() && text.starts_with(word) && text.size() > word.size()) {
      text.remove_prefix(word.size() + 1);
    } else {
      kept += text.front();
      text.remove_prefix(1);
    }
  }
  return kept;
}

// A name that every file system takes. The end of a long one is kept, for its extension.
std::string plainName(std::string name) {
  if (name.size() > longestName) name.erase(0, name.size() - longestName);
  // Takes an unsigned char because isalnum is undefined for negative values. The comparison with z
  // turns all bytes beyond ASCII into underscores in any locale.
  const auto isOdd = [](unsigned char c) { return c > 'z' || (!std::isalnum(c) && c != '.'); };
  std::ranges::replace_if(name, isOdd, '_');
  return name.empty() || name.starts_with('.') ? "_" + name : name;
}

std::string after(char separator, std::string_view text) {
  const size_t last = text.rfind(separator);
  return std::string(last == std::string_view::npos ? text : text.substr(last + 1));
}

}  // namespace

void ImageCache::load(const std::string& url, OnLoaded onLoaded, DownloadOptions options) {
  if (!isWebAddress(url)) return;
  Entry& entry = entries_[url];
  if (options.is_recycle && entry.file.picture) return onLoaded(PicturePtr(entry.file.picture));

  entry.waiting.push_back(std::move(onLoaded));
  // One download serves all callers of a URL; those who come while it runs only wait, and their
  // isCancel has no effect.
  if (entry.download) return;
  entry.download = phone_.http.request(
      {.url = url}, {*this, [this, url](const RequestEvent& event) { finish(url, event); }});
  if (options.isCancel) RVN_.addId(entry.download);
}

void ImageCache::finish(const std::string& url, const RequestEvent& event) {
  if (event.phase != RequestEvent::Phase::ended) return;
  Entry& entry = entries_[url];
  entry.download = {};
  // Emptied before the calls, so a listener can load the same URL again without changing the list
  // being walked. On failure the waiting listeners are dropped uncalled.
  const std::vector<OnLoaded> waiting = std::exchange(entry.waiting, {});
  if (!event.succeeded() || !keep(entry.file, url, event.response)) return;

  const PicturePtr picture = entry.file.picture;
  for (const OnLoaded& onLoaded : waiting) onLoaded(picture);
}

// False when the bytes are no picture. A file is never written over: its picture may read it at any time.
bool ImageCache::keep(File& file, const std::string& url, const std::string& bytes) {
  const size_t digest = std::hash<std::string>()(bytes);
  // The same bytes as last time keep the present picture and write no file.
  if (file.picture && file.digest == digest) return true;

  const FileRef fresh = temporary(freeFileName(url));
  if (!phone_.files.write(fresh, bytes)) return false;
  PicturePtr picture = phone_.pictures.open(phone_.files.fullPath(fresh));
  if (!picture) {
    phone_.files.remove(fresh);
    return false;
  }
  // Must come before the assignment below, which would release the old picture and lose the name
  // of its file.
  if (file.picture) replaced_.push_back(std::move(file));
  file = {fresh.name, digest, std::move(picture)};
  removeUnusedFiles();
  return true;
}

std::string ImageCache::freeFileName(const std::string& url) {
  // Different URLs can convert to one name, so a taken a.png becomes 1_a.png, or a higher number
  // as the counter runs on.
  const std::string wanted = plainName(convertImageName(url));
  std::string name = wanted;
  while (phone_.files.isSavedFile(temporary(name))) name = std::to_string(++namesTaken_) + "_" + wanted;
  return name;
}

void ImageCache::removeUnusedFiles() {
  std::erase_if(replaced_, [this](const File& file) {
    // A count of one means that only this list still holds the picture.
    const bool unused = file.picture.use_count() == 1;
    if (unused) phone_.files.remove(temporary(file.name));
    return unused;
  });
}

void ImageCache::clearTempDir() {
  // The entries themselves stay, so running downloads still find their waiting listeners.
  for (auto& [url, entry] : entries_) entry.file = {};
  replaced_.clear();
  for (const std::string& name : phone_.files.list(Folder::temporary)) phone_.files.remove(temporary(name));
}

std::string ImageCache::convertImageName(const std::optional<std::string>& url) const {
  if (!url) {
    std::random_device random;
    return std::to_string(random() % 10000) + "_" + std::to_string(random() % 10000);
  }
  std::string name = *url;
  for (const char* noise : {"http", "://", "-"}) name = replaceAll(name, noise, "");
  name = withoutWord(withoutWord(name, "res"), settings_.resourceHostWord);
  return replaceAll(name, "/", "_");
}

std::string urlToImageName(std::string_view url) { return after('/', url); }

// Gives png for b.png, but png?v=1 for b.png?v=1, and the whole text when it has no dot.
std::string urlToImageType(std::string_view url) { return after('.', url); }

}  // namespace rovido
