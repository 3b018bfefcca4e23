/*
 * Builds an episode record from its JSON node, checking the media addresses and splitting the id
 * into season and episode. Absent addresses, flags and prices fall back to defaults, but the four
 * region lists must be present as arrays.
 */
#include "core/model/cartoon_record.h"

#include <charconv>

#include "platform/http.h"
#include "core/model/bundled_asset.h"
#include "core/model/record_fields.h"

namespace plumopal {

using namespace JsonDataUtil;

namespace {

/// Takes the letter and the digits after it off the front of `rest`.
bool TakeNumber(std::string_view& rest, char letter, int& number) {
  // The minus is refused here because from_chars would accept it and yield a negative number.
  if (!rest.starts_with(letter) || rest.substr(1).starts_with('-')) return false;
  const auto [end, error] = std::from_chars(rest.data() + 1, rest.data() + rest.size(), number);
  rest.remove_prefix(end - rest.data());
  // False when no digits follow the letter or the number does not fit an int.
  return error == std::errc();
}

std::string MediaAddress(const Json& node, std::string_view key) {
  std::string url = String(node, key);
  // An empty address passes, so an episode may lack any of the three.
  if (!url.empty() && !platform::IsWebAddress(url) && !BundledAssetPath(url)) {
    RecordFields::Refuse(key, "it is neither a web address nor a bundled asset");
  }
  return url;
}

}  // namespace

MCartoon::MCartoon(const Json& node)
    : Id(Unique(node)),
      UrlOnline(MediaAddress(node, "urlOnline")),
      UrlDownload(MediaAddress(node, "urlDownload")),
      UrlPreview(MediaAddress(node, "imgUrl")),
      IsAvailable(Bool(node, "isAvailable")),
      IsNew(Bool(node, "isNew")),
      Price(Int(node, "price")),
      Currency(RecordFields::Enum<ECurrency>(node, "currency")),
      BlockViewRegion(Texts(node, "blockViewRegion")),
      BlockDownRegion(Texts(node, "blockDownlRegion")),
      AllowViewRegion(Texts(node, "allowViewRegion")),
      AllowDownRegion(Texts(node, "allowDownlRegion")) {
  std::string_view rest = Id;
  // The order matters, as each call shortens `rest`: "s1e12" leaves "e12" with Season 1, then
  // nothing with EpN 12. Anything left over, as in "s1e12x", is refused.
  if (!TakeNumber(rest, 's', Season) || !TakeNumber(rest, 'e', EpN) || !rest.empty()) {
    RecordFields::Refuse("id", "it must be like s1e12");
  }
}

}  // namespace plumopal
