/*
 * Generates address book data that repeats for a given seed and writes it as the record files of
 * numbered groups. A RecordGenerator owns one random stream, from which next() fills a record out
 * of the tables below; WriteDataSet draws from the same stream to decide whether a file is marked
 * checked and which layout it gets. Folders and group names come first, then the records go
 * through one bulk write that is committed at the end. Changing a table's length or the order of
 * draws changes what a seed yields.
 */
#include "bench/DataSet.h"

#include <unistd.h>

#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <cmath>

#include "platform/system/SystemShell.h"
#include "platform/text/TextFile.h"
#include "platform/text/TextLines.h"
#include "store/DataFolders.h"
#include "store/GroupNames.h"
#include "store/RecordFile.h"
#include "store/RecordName.h"

namespace bench {
namespace {

struct Reading {
    const char* written;
    const char* latin;  // for mail addresses
};

// These 80 family names and the 60 given names below make 4,800 ordinary pairs, so a group of
// 10,000 records must repeat some names; WriteDataSet tells the repeats apart by number.
constexpr Reading kFamilyNames[] = {
    {"佐藤", "sato"},       {"鈴木", "suzuki"},    {"高橋", "takahashi"}, {"田中", "tanaka"},
    {"伊藤", "ito"},        {"渡辺", "watanabe"},  {"山本", "yamamoto"},  {"中村", "nakamura"},
    {"小林", "kobayashi"},  {"加藤", "kato"},      {"吉田", "yoshida"},   {"山田", "yamada"},
    {"佐々木", "sasaki"},   {"山口", "yamaguchi"}, {"松本", "matsumoto"}, {"井上", "inoue"},
    {"木村", "kimura"},     {"林", "hayashi"},     {"斎藤", "saito"},     {"清水", "shimizu"},
    {"山崎", "yamazaki"},   {"森", "mori"},        {"池田", "ikeda"},     {"橋本", "hashimoto"},
    {"阿部", "abe"},        {"石川", "ishikawa"},  {"山下", "yamashita"}, {"中島", "nakajima"},
    {"石井", "ishii"},      {"小川", "ogawa"},     {"前田", "maeda"},     {"岡田", "okada"},
    {"長谷川", "hasegawa"}, {"藤田", "fujita"},    {"後藤", "goto"},      {"近藤", "kondo"},
    {"村上", "murakami"},   {"遠藤", "endo"},      {"青木", "aoki"},      {"坂本", "sakamoto"},
    {"福田", "fukuda"},     {"太田", "ota"},       {"西村", "nishimura"}, {"藤井", "fujii"},
    {"金子", "kaneko"},     {"岡本", "okamoto"},   {"藤原", "fujiwara"},  {"中野", "nakano"},
    {"三浦", "miura"},      {"原田", "harada"},    {"中川", "nakagawa"},  {"松田", "matsuda"},
    {"竹内", "takeuchi"},   {"小野", "ono"},       {"田村", "tamura"},    {"中山", "nakayama"},
    {"和田", "wada"},       {"石田", "ishida"},    {"森田", "morita"},    {"上田", "ueda"},
    {"内田", "uchida"},     {"柴田", "shibata"},   {"酒井", "sakai"},     {"宮崎", "miyazaki"},
    {"横山", "yokoyama"},   {"高木", "takagi"},    {"安藤", "ando"},      {"宮本", "miyamoto"},
    {"大野", "ono"},        {"小島", "kojima"},    {"工藤", "kudo"},      {"谷口", "taniguchi"},
    {"今井", "imai"},       {"高田", "takada"},    {"丸山", "maruyama"},  {"増田", "masuda"},
    {"杉山", "sugiyama"},   {"村田", "murata"},    {"大塚", "otsuka"},    {"菅原", "sugawara"},
};

constexpr Reading kGivenNames[] = {
    {"太郎", "taro"},     {"花子", "hanako"},  {"一郎", "ichiro"},   {"健太", "kenta"},
    {"翔太", "shota"},    {"大輔", "daisuke"}, {"直樹", "naoki"},    {"誠", "makoto"},
    {"浩", "hiroshi"},    {"隆", "takashi"},   {"修", "osamu"},      {"勝利", "katsutoshi"},
    {"和也", "kazuya"},   {"拓也", "takuya"},  {"達也", "tatsuya"},  {"雄一", "yuichi"},
    {"秀樹", "hideki"},   {"正人", "masato"},  {"博之", "hiroyuki"}, {"聡", "satoshi"},
    {"美咲", "misaki"},   {"陽子", "yoko"},    {"恵子", "keiko"},    {"由美", "yumi"},
    {"裕子", "yuko"},     {"智子", "tomoko"},  {"真由美", "mayumi"}, {"久美子", "kumiko"},
    {"明美", "akemi"},    {"直美", "naomi"},   {"幸子", "sachiko"},  {"洋子", "yoko"},
    {"さくら", "sakura"}, {"あおい", "aoi"},   {"ひなた", "hinata"}, {"ゆい", "yui"},
    {"結衣", "yui"},      {"彩", "aya"},       {"舞", "mai"},        {"愛", "ai"},
    {"千尋", "chihiro"},  {"麻衣", "mai"},     {"理恵", "rie"},      {"香織", "kaori"},
    {"静香", "shizuka"},  {"典子", "noriko"},  {"京子", "kyoko"},    {"文子", "fumiko"},
    {"健一", "kenichi"},  {"義男", "yoshio"},  {"清", "kiyoshi"},    {"茂", "shigeru"},
    {"進", "susumu"},     {"実", "minoru"},    {"剛", "tsuyoshi"},   {"亮", "ryo"},
    {"蓮", "ren"},        {"湊", "minato"},    {"悠真", "yuma"},     {"陽翔", "haruto"},
};

// The five parts belong together: one pick gives a record an address, postal code and phone number
// of the same place. The length of phonePrefix also sets how many digits follow it, so it may not
// exceed six.
struct Town {
    const char* prefecture;
    const char* city;
    const char* area;
    const char* postalPrefix;
    const char* phonePrefix;
};

constexpr Town kTowns[] = {
    {"東京都", "千代田区", "神田神保町", "101", "03"},
    {"東京都", "世田谷区", "三軒茶屋", "154", "03"},
    {"東京都", "八王子市", "明神町", "192", "042"},
    {"神奈川県", "横浜市中区", "山下町", "231", "045"},
    {"神奈川県", "川崎市高津区", "溝口", "213", "044"},
    {"埼玉県", "さいたま市浦和区", "高砂", "330", "048"},
    {"千葉県", "船橋市", "本町", "273", "047"},
    {"大阪府", "大阪市北区", "梅田", "530", "06"},
    {"大阪府", "堺市堺区", "南瓦町", "590", "072"},
    {"京都府", "京都市左京区", "下鴨泉川町", "606", "075"},
    {"兵庫県", "神戸市中央区", "三宮町", "650", "078"},
    {"愛知県", "名古屋市中区", "栄", "460", "052"},
    {"福岡県", "福岡市博多区", "博多駅前", "812", "092"},
    {"北海道", "札幌市中央区", "北一条西", "060", "011"},
    {"宮城県", "仙台市青葉区", "一番町", "980", "022"},
    {"広島県", "広島市中区", "紙屋町", "730", "082"},
    {"静岡県", "浜松市中区", "鍛冶町", "430", "053"},
    {"新潟県", "新潟市中央区", "古町通", "951", "025"},
    {"長野県", "松本市", "中央", "390", "0263"},
    {"沖縄県", "那覇市", "久茂地", "900", "098"},
};

// The texts of these tables end up encoded in code page 932, so a new entry may use only
// characters which that code page has.
constexpr const char* kBuildings[] = {
    "サンハイツ",     "グランドメゾン", "コーポ桜", "ライオンズマンション",
    "パークホームズ", "ＮＳビル",       "第一ビル", "ハイツ緑ヶ丘"};
constexpr const char* kCompanies[] = {
    "株式会社山田商事", "有限会社さくら企画", "丸福工業株式会社", "合同会社ミナト",
    "東日本物流(株)",   "医療法人 青葉会",    "ＡＢＣ設計事務所", "株式会社テクノ・ソリューション"};
constexpr const char* kMailDomains[] = {"example.jp", "example.ne.jp", "example.co.jp",
                                        "mail.example.com", "example.or.jp"};
constexpr const char* kIndexMarks[] = {"あ", "か", "さ", "た", "な", "は", "ま", "や", "ら", "わ"};
// Two entries contain commas and so put the escaping of commas to use. None contains a semicolon
// or a line break, the two separators that join memo lines.
constexpr const char* kMemoLines[] = {
    "年賀状のやりとりあり",
    "2019年に引越し,新住所へ変更済み",
    "お中元,お歳暮を毎年送る",
    "紹介者: 山田様",
    "誕生日は春。花が好き",
    "電話は平日の夕方がつながりやすい",
    "取引開始 2015/04",
    "ＦＡＸ番号は代表と同じ",
    "前回の打ち合わせ: 資料送付済",
    "ﾒｰﾙ返信が遅めなので電話で確認",
};
constexpr const char* kDataTexts[] = {"1975/04/12", "会員番号 A-1024", "年賀状 2024", "喪中",
                                      "同窓会幹事", "請求書 月末締め", "ゴルフ仲間",  "要連絡"};

// N is deduced from the table, so an added entry is picked without further change. Each call takes
// exactly one draw.
template <typename T, std::size_t N>
const T& Pick(RecordGenerator& generator, const T (&items)[N]) {
    return items[generator.below(static_cast<int>(N))];
}

// Takes one draw per digit and returns text, so leading zeros stay: draws ending in 0, 0, 4, 2
// give "0042".
QString Digits(RecordGenerator& generator, int count) {
    QString digits;
    for (int i = 0; i < count; ++i) digits += QChar(u'0' + generator.below(10));
    return digits;
}

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// Gives 1 to maxLines lines, and the same line may come up twice. The CR LF between them is what
// OldLayoutLines splits on.
QString Memo(RecordGenerator& generator, int maxLines) {
    QStringList lines;
    const int count = 1 + generator.below(maxLines);
    for (int i = 0; i < count; ++i) lines.append(Utf8(Pick(generator, kMemoLines)));
    return lines.join(QStringLiteral("\r\n"));
}

// The old 12-line layout: field 10 held the first memo line and field 11 the further lines
// joined by ";".
QStringList OldLayoutLines(const store::Record& record) {
    QStringList lines;
    for (int field = 0; field < 10; ++field)
        lines.append(store::EscapeCommas(record.fields[field]));
    // Splitting an empty memo still gives one empty entry, so takeFirst() has something to take
    // and the layout keeps its 12 lines. A memo of lines a, b and c becomes "a" in field 10 and
    // "b;c" in field 11.
    QStringList memo = record.fields[store::Record::Memo1].split(QStringLiteral("\r\n"));
    lines.append(store::EscapeCommas(memo.takeFirst()));
    lines.append(store::EscapeCommas(memo.join(u';')));
    return lines;
}

QStringList GroupNames(int groupCount) {
    static const char* const kNames[] = {"家族・親戚", "友人",   "会社関係", "取引先",
                                         "学校",       "年賀状", "近所",     "サークル"};
    // The defaults cover the groups past the eighth: with ten groups, the first eight get the
    // names above and the last two keep theirs from the store.
    QStringList names = store::DefaultGroupNames(groupCount);
    for (int group = 0; group < groupCount && group < 8; ++group)
        names[group] = Utf8(kNames[group]);
    return names;
}

}  // namespace

// Spaces the sizes geometrically, each group larger than the one before by the same factor: 3
// groups from 10 to 1,000 give 10, 100 and 1,000. `smallest` must be above zero, since it divides.
std::vector<int> RealisticGroupSizes(int groupCount, int smallest, int largest) {
    std::vector<int> sizes;
    for (int group = 0; group < groupCount; ++group) {
        // Runs from 0 for the first group to 1 for the last. A single group would divide by zero
        // here, so it takes step 0 and gets `smallest`.
        const double step = groupCount > 1 ? double(group) / (groupCount - 1) : 0.0;
        sizes.push_back(int(std::lround(smallest * std::pow(double(largest) / smallest, step))));
    }
    return sizes;
}

RecordGenerator::RecordGenerator(std::uint32_t seed) : random_(seed) {}

// std::mt19937's sequence is fixed by the standard; the distributions are not, so the bound is
// applied here.
int RecordGenerator::below(int bound) { return int(random_() % std::uint32_t(bound)); }

// Fills the fields in a fixed order, but the number of draws varies: a building, for instance, is
// drawn only when the draw before it allows one. An added, removed or moved draw therefore alters
// the rest of this record and the records after it.
store::Record RecordGenerator::next() {
    using store::Record;
    Record record;
    const Reading& family = Pick(*this, kFamilyNames);
    const Reading& given = Pick(*this, kGivenNames);
    const Town& town = Pick(*this, kTowns);
    auto& f = record.fields;

    f[Record::PostalCode] = Utf8(town.postalPrefix) + u'-' + Digits(*this, 4);
    f[Record::Address1] =
        Utf8(town.prefecture) + Utf8(town.city) + Utf8(town.area) +
        QStringLiteral("%1丁目%2番%3号").arg(1 + below(9)).arg(1 + below(30)).arg(1 + below(20));
    if (below(3) == 0) {
        const QString building = Utf8(Pick(*this, kBuildings));
        // Rooms are 101, 201 and so on up to 1201: a draw of 4 gives 101 + 400 = 501.
        f[Record::Address2] = building + QStringLiteral(" %1号室").arg(101 + below(12) * 100);
    }
    const bool business = below(4) == 0;
    if (business) f[Record::Company] = Utf8(Pick(*this, kCompanies));

    // Two records in 40 on average get an awkward name. The first case is one fixed text, so it
    // repeats within large groups; the second keeps its slash in the record, while the file is
    // named after the cleaned form.
    switch (below(40)) {
        case 0:  // half-width katakana, as old imports left them
            f[Record::Name1] = QStringLiteral("ﾔﾏﾀﾞ ﾀﾛｳ");
            break;
        case 1:  // a character that is not allowed in a file name
            f[Record::Name1] = Utf8(family.written) + QStringLiteral("/") + Utf8(given.written);
            break;
        default:
            f[Record::Name1] = Utf8(family.written) + u'　' + Utf8(given.written);
    }
    if (below(4) == 0)
        f[Record::Name2] = Utf8(family.written) + u'　' + Utf8(Pick(*this, kGivenNames).written);

    // Each random draw is its own statement: the order in which operands and arguments are
    // evaluated is unspecified, and the sequence must not depend on the compiler.
    const QString exchange = Digits(*this, 6 - int(qstrlen(town.phonePrefix)));
    // Prefix and exchange together have six digits, so the whole number has ten: 03 is followed by
    // four digits and then four, 0263 by two and then four.
    f[Record::Phone1] = Utf8(town.phonePrefix) + u'-' + exchange + u'-' + Digits(*this, 4);
    if (below(2) == 0) {  // a mobile number
        const QString carrier = QStringLiteral("0%10").arg(7 + below(3));
        const QString middle = Digits(*this, 4);
        f[Record::Phone2] = carrier + u'-' + middle + u'-' + Digits(*this, 4);
    }
    // About seven records in ten get an address. The two-digit number is drawn before the domain,
    // in a statement of its own.
    if (below(10) < 7) {
        const QString number = Digits(*this, 2);
        f[Record::MailAddress] = QStringLiteral("%1.%2%3@%4")
                                     .arg(Utf8(given.latin), Utf8(family.latin), number,
                                          Utf8(Pick(*this, kMailDomains)));
    }
    // For a business the second test is skipped and takes no draw; other records get a web address
    // one time in ten.
    if (business || below(10) == 0)
        f[Record::WebAddress] =
            QStringLiteral("https://www.%1/").arg(Utf8(Pick(*this, kMailDomains)));
    for (int field = Record::Data1; field <= Record::Data10; ++field)
        if (below(5) == 0) f[field] = Utf8(Pick(*this, kDataTexts));
    if (below(2) == 0) f[Record::IndexMark] = Utf8(Pick(*this, kIndexMarks));
    if (below(3) != 0) f[Record::Memo1] = Memo(*this, 4);
    if (below(5) == 0) f[Record::Memo2] = Memo(*this, 3);

    // A company is addressed as such. Of the others, one in 20 gets a different title or an empty
    // one, and the rest keep the title a new Record starts with.
    if (business)
        record.title1 = QStringLiteral("御中");
    else if (below(20) == 0)
        record.title1 = below(2) == 0 ? QStringLiteral("殿") : QString();
    // Only a record without a second name has title2 set here, to empty or the default with equal
    // chance; otherwise the Record's initial value stays.
    if (f[Record::Name2].isEmpty())
        record.title2 = below(2) == 0 ? QString() : store::kDefaultTitle;
    return record;
}

// Stops at the first failure and returns its reason in `error`; an empty `error` means that the
// whole set was written. After a failure the counts cover only the files accepted until then,
// which need not have been committed.
DataSetSummary WriteDataSet(const QString& dataRoot, const DataSetOptions& options) {
    DataSetSummary summary;
    const QString root = platform::system::JoinPath(dataRoot, QString());
    const int groupCount = int(options.groupSizes.size());
    summary.error = store::CreateGroupFolders(root, groupCount);
    if (!summary.error.isEmpty()) return summary;
    if (!store::SaveGroupNames(root, GroupNames(groupCount), 0)) {
        summary.error = QStringLiteral("cannot write the group names under ") + root;
        return summary;
    }

    // One generator serves all groups in turn, so changing the size of one group changes the
    // records of the groups after it.
    RecordGenerator generator(options.seed);
    // Written as bulk work: two syncs for all the files instead of one per file.
    platform::text::BulkWrite bulk(platform::text::WritePolicy::InsideFolder(root));
    for (int group = 0; group < groupCount; ++group) {
        const QString folder = store::GroupFolderPath(root, group);
        // Starts empty for each group, because file names need to differ only within their folder.
        QHash<QString, int> namesTaken;
        for (int i = 0; i < options.groupSizes[std::size_t(group)]; ++i) {
            const store::Record record = generator.next();
            const QString name = store::CleanRecordName(record.fields[store::Record::Name1]);
            // A missing key starts at 0, so the first holder of a name gets 0, the second 1 and
            // the third 2. The count goes by the cleaned name, as two different names may become
            // equal once cleaned.
            const int number = namesTaken[name]++;
            // A percentage of 0 checks no file and 100 checks every one. The draw is taken
            // whatever the percentage, as is the one for the layout, so changing either option
            // leaves the generated records the same.
            const bool checked = generator.below(100) < options.checkedPercent;
            const QString path =
                platform::system::JoinPath(folder, store::RecordFileName(checked, name, number));
            const QByteArray bytes =
                platform::text::EncodeCp932(
                    platform::text::JoinLinesCrLf(generator.below(100) < options.oldLayoutPercent
                                                      ? OldLayoutLines(record)
                                                      : store::RecordFileLines(record)))
                    .bytes;
            // Counted only once the bulk write has accepted the file, so `records` and `bytes`
            // leave out the one that failed.
            if (bulk.replace(path, bytes) != platform::text::WriteOutcome::Written) {
                summary.error = QStringLiteral("cannot write ") + path;
                return summary;
            }
            ++summary.records;
            summary.bytes += bytes.size();
        }
    }
    // The files are complete only after the commit, so its failure fails the whole set even though
    // each replace succeeded.
    if (!bulk.commit()) {
        summary.error = QStringLiteral("cannot name the files under ") + root;
        return summary;
    }
    // The kernel writes the new files back in the background for some seconds; the timings that
    // follow would pay for it. The data set goes to the disk before they begin.
    ::sync();
    return summary;
}

}  // namespace bench
