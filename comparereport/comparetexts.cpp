/*
 * Turns comparison states and problems into the Japanese texts the dialog shows, in half-width
 * katakana. StateText and ExtraText name the grid's states. ProblemText builds one message per
 * problem kind from the problem's path, side, line, kept copy and copy time, using SideText for
 * the side, SinceCopy for the copy time and Damaged for every copy-record fault.
 */
#include "comparereport/comparetexts.h"

#include "compare/programfile.h"
#include "compare/takeback.h"
#include "text/qt/qtext.h"

namespace {

using Kind = compare::Problem::Kind;

QString SideText(compare::Side side) {
    // Any side other than Library reads as the card.
    return side == compare::Side::Library ? QStringLiteral("ﾗｲﾌﾞﾗﾘ") : QStringLiteral("ｶｰﾄﾞ");
}

// " (2024-05-01 14:30 のｺﾋﾟｰ以降)", nothing without a recorded copy.
QString SinceCopy(const compare::Problem& problem) {
    // With no recorded copy time the suffix is empty, so the Conflict and ChangedHere messages
    // carry no time.
    if (!problem.copiedAt)
        return {};
    return QStringLiteral(" (%1 のｺﾋﾟｰ以降)")
        .arg(text::ToQString(compare::LocalTime(*problem.copiedAt, "%Y-%m-%d %H:%M")));
}

// All record faults share one message: the record's path, the particular reason in parentheses,
// and the note that the record is ignored and rebuilt at the next copy.
QString Damaged(const compare::Problem& problem, const QString& why) {
    return QStringLiteral("ｺﾋﾟｰ記録 %1 が壊れています (%2)。\n"
                          "この記録は使わず、次のｺﾋﾟｰで作り直します。")
        .arg(text::ToQString(problem.path), why);
}

} // namespace

QString StateText(compare::State state) {
    switch (state) {
    case compare::State::Same:
        return QStringLiteral("同じ");
    case compare::State::Equivalent:
        return QStringLiteral("同等");
    case compare::State::Changed:
        return QStringLiteral("ｶｰﾄﾞで変更");
    case compare::State::ChangedHere:
        return QStringLiteral("ﾗｲﾌﾞﾗﾘで変更");
    case compare::State::Conflict:
        return QStringLiteral("両方で変更");
    case compare::State::NotOnCard:
        return QStringLiteral("ｶｰﾄﾞに無し");
    case compare::State::Unreadable:
        break;
    }
    // Unreadable breaks out of the switch and shares this text with any value outside the listed
    // states.
    return QStringLiteral("読めません");
}

QString ExtraText() {
    return QStringLiteral("ｶｰﾄﾞのみ");
}

QString ProblemText(const compare::Problem& problem) {
    const QString path = text::ToQString(problem.path);
    const QString side = SideText(problem.side);
    switch (problem.kind) {
    case Kind::FolderMissing:
        return QStringLiteral("ﾌｫﾙﾀﾞ %1 が有りません。").arg(path);
    case Kind::FolderUnreadable:
        return QStringLiteral("ﾌｫﾙﾀﾞ %1 を読めません。").arg(path);
    case Kind::FileNotFound:
        return QStringLiteral("%1のﾌｧｲﾙが有りません。").arg(side);
    case Kind::FileNotRegular:
        return QStringLiteral("%1のﾌｧｲﾙを読めません (通常のﾌｧｲﾙでないか、権限が有りません)。")
            .arg(side);
    case Kind::FileTooLarge:
        // kProgramLimit is in bytes; shifting right by 20 gives whole MiB, so a limit of 8388608
        // bytes reads 8.
        return QStringLiteral("%1のﾌｧｲﾙは %2 MiB を超えています。NCﾌﾟﾛｸﾞﾗﾑではありません。")
            .arg(side)
            .arg(compare::kProgramLimit >> 20);
    case Kind::FileNulBytes:
        return QStringLiteral("%1のﾌｧｲﾙに NUL ﾊﾞｲﾄが有ります。ﾌﾟﾛｸﾞﾗﾑのﾃｷｽﾄではありません。")
            .arg(side);
    case Kind::FileNotCp932:
        // problem.line is the line TextFault reported with the byte that is no CP932 character.
        return QStringLiteral("%1のﾌｧｲﾙの %2 行目は Shift-JIS (CP932) のﾃｷｽﾄではありません。")
            .arg(side)
            .arg(problem.line);
    case Kind::NotOnCard:
        return QStringLiteral("ｶｰﾄﾞに有りません。");
    case Kind::SharedName:
        return QStringLiteral("同じ名前のﾌﾟﾛｸﾞﾗﾑが他にも有り、ｶｰﾄﾞのﾌｧｲﾙがこのﾌﾟﾛｸﾞﾗﾑの"
                              "ｺﾋﾟｰかどうかｺﾋﾟｰ記録から分かりません。取り込みません。");
    case Kind::Same:
        return QStringLiteral("ｶｰﾄﾞのﾌｧｲﾙはﾗｲﾌﾞﾗﾘと同じです。取り込むものは有りません。");
    case Kind::Equivalent:
        return QStringLiteral("違いは制御装置が書き換える所だけです。取り込むものは有りません。");
    case Kind::Conflict:
        return QStringLiteral("ｶｰﾄﾞとﾗｲﾌﾞﾗﾘの両方で変更されています%1。").arg(SinceCopy(problem));
    case Kind::ChangedHere:
        return QStringLiteral("ｶｰﾄﾞはｺﾋﾟｰした時のままで、ﾗｲﾌﾞﾗﾘのﾌｧｲﾙが変更されています%1。"
                              "取り込む新しいものは有りません。")
            .arg(SinceCopy(problem));
    case Kind::HistoryName:
        return QStringLiteral("履歴ﾌｫﾙﾀﾞの名前 '%1' はﾌｫﾙﾀﾞ名になりません。").arg(path);
    case Kind::HistoryNotMade:
        return QStringLiteral("履歴ﾌｫﾙﾀﾞ %1 を作成出来ません。").arg(path);
    case Kind::NotKept:
        return QStringLiteral("ﾗｲﾌﾞﾗﾘのﾌｧｲﾙを %1 に残せません。何も変更していません。").arg(path);
    // Names both the untouched library file and the copy already written to the history folder.
    case Kind::NotReplaced:
        return QStringLiteral("%1 を置き換えられません。元のままです (写しを %2 に残しました)。")
            .arg(path, text::ToQString(problem.kept));
    case Kind::RecordNotARecord:
        return Damaged(problem, QStringLiteral("ｺﾋﾟｰ記録の形で始まっていません"));
    case Kind::RecordOtherVersion:
        return Damaged(problem, QStringLiteral("別の版のﾌﾟﾛｸﾞﾗﾑが書いたものです"));
    case Kind::RecordCutShort:
        return Damaged(problem, QStringLiteral("途中で切れています"));
    case Kind::RecordBadEntry:
        return Damaged(problem,
                       QStringLiteral("%1 行目が記録の行ではありません").arg(problem.line));
    case Kind::RecordWrongClosing:
        return Damaged(problem, QStringLiteral("記録の行と最後の行が合いません"));
    case Kind::RecordUnwritable:
        break;
    }
    // RecordUnwritable, like any unlisted kind, ends here: the record file cannot be written.
    return QStringLiteral("ｺﾋﾟｰ記録 %1 を書き込めません。").arg(path);
}
