#pragma once

#include <QString>

#include <array>

namespace store {

// One address-book record: 23 text fields and the two honorific titles.
struct Record {
    enum Field {
        PostalCode = 0,
        Address1 = 1,
        Address2 = 2,
        Company = 3,
        Name1 = 4,
        Name2 = 5,
        Phone1 = 6,
        Phone2 = 7,
        MailAddress = 8,
        WebAddress = 9,
        Data1 = 10,  // data 1 to data 10 are fields 10 to 19
        Data10 = 19,
        IndexMark = 20,
        Memo1 = 21,
        Memo2 = 22,
    };
    static constexpr int kFieldCount = 23;
    // Fields before this one are single lines; the memos may hold CR LF.
    static constexpr int kFirstMemoField = Memo1;

    std::array<QString, kFieldCount> fields;
    QString title1 = QStringLiteral("様");
    QString title2 = QStringLiteral("様");

    friend bool operator==(const Record&, const Record&) = default;
};

inline const QString kDefaultTitle = QStringLiteral("様");

}  // namespace store
