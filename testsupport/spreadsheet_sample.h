#pragma once

#include <map>
#include <string>
#include <string_view>

#include "store/item_record.h"
#include "testsupport/item_file_bytes.h"
#include "testsupport/test_items.h"

namespace pantrykeep::testsupport {

// Holes, lower case, code page 437 letters, prices with no exact binary
// form, and flag bytes a spreadsheet cannot show (the zero `onList` of an
// item added to a freshly built file, the unused fields of the store record).
inline std::map<int, store::ItemRecord> sampleItems() {
  return {
      {1, item({.description = "Milk",
                .row = 3,
                .taxable = 'Y',
                .price = 1.29F,
                .quantity = 2,
                .onList = 'Y'})},
      {2, item({.description = "Caf\x82 cr\x8Ame",
                .row = 0,
                .taxable = ' ',
                .price = 0.1F,
                .quantity = 0,
                .onList = '\0'})},
      {3, item({.description = "Old Beans",
                .row = 12,
                .taxable = 'Y',
                .price = 0.89F,
                .quantity = 4,
                .onList = 'Y',
                .status = store::emptyStatus})},
      {7, item({.description = "jalape\xA4o \x9C"
                               "1",
                .row = 99,
                .taxable = ' ',
                .price = 99.99F,
                .quantity = 99,
                .onList = 'N'})},
      {12, item({.description = "Rice, \"long\"",
                 .row = 5,
                 .taxable = 'Y',
                 .price = 0.0F,
                 .quantity = 1,
                 .onList = ' '})},
      {360, item({.description = " lead blank",
                  .row = 1,
                  .taxable = ' ',
                  .price = 2.5F,
                  .quantity = 0,
                  .onList = ' '})},
  };
}

inline store::ItemRecord sampleStore() {
  return testsupport::storeRecord(
      "\x90picerie \xA5u\xA4"
      "ez",
      7.15F);
}

inline std::string sampleFile() { return itemFileBytes(sampleItems(), sampleStore()); }

// What the export makes of the sample file.
constexpr std::string_view sampleCsv =
    "item,description,row,taxable,price,quantity,on_list\r\n"
    "TAX,Épicerie Ñuñez,,,7.15,,\r\n"
    "1,Milk,3,Y,1.29,2,Y\r\n"
    "2,Café crème,,,0.1,0,\r\n"
    "7,jalapeño £1,99,,99.99,99,N\r\n"
    "12,\"Rice, \"\"long\"\"\",5,Y,,1,\r\n"
    "360,\" lead blank\",1,,2.5,0,\r\n";

}  // namespace pantrykeep::testsupport
