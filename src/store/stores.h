// The stored records, each with the store that reads and writes its file. Change a record in place, then
// save() its store.
#pragma once

#include "store/my_json.h"
#include "store/records.h"

namespace rovido {

template <class Record>
class Store {
 public:
  explicit Store(MyJson& myJson) : myJson_(myJson) {}

  // Reads the record from its file. A missing or damaged file starts again from the defaults.
  Record& getInfo() {
    const bool exists = myJson_.getFileYn(Record::fileName);
    std::optional<Record> stored = exists ? Record::read(myJson_.read(Record::fileName)) : std::nullopt;
    record_ = stored ? std::move(*stored) : Record();
    if (stored) return *record_;
    if constexpr (requires { record_->is_crash; }) record_->is_crash = exists;
    resetData();
    myJson_.create(Record::fileName, record_->toJson());
    return *record_;
  }

  // False when the file could not be written.
  bool save() { return myJson_.update(Record::fileName, record_->toJson()); }
  void resetData() { myJson_.deletFile(std::string(Record::fileName) + ".json"); }

 private:
  MyJson& myJson_;
  std::optional<Record> record_;  // stays where it is from the first getInfo() on
};

struct Stores {
  explicit Stores(Files& files) : myJson(files) {}
  Stores(const Stores&) = delete;

  MyJson myJson;
  Store<LanguagePack> LocalizeManager{myJson};
  Store<UserInfo> UserInfoManager{myJson};
  Store<DeviceSetting> DeviceManager{myJson};
  Store<AppSetting> AppSettingManager{myJson};
  Store<SearchSetting> SearchManager{myJson};

  LanguagePack& LANG = LocalizeManager.getInfo();
  UserInfo& USER_INFO = UserInfoManager.getInfo();
  DeviceSetting& SETTING = DeviceManager.getInfo();
  AppSetting& APP_SETTING = AppSettingManager.getInfo();
  SearchSetting& SEARCH_SETTING = SearchManager.getInfo();
};

}  // namespace rovido
