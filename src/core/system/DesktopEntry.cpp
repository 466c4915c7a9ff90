/*
 * Builds the text of the player's desktop entry file. DesktopExecArgument makes one Exec argument:
 * it quotes the argument when it holds a reserved character, doubles every "%", then applies the
 * escapes every value gets. ComposeDesktopEntry writes the fixed keys, puts the program through
 * DesktopExecArgument and the name, icon and types through EscapeValue.
 */
#include "core/system/DesktopEntry.h"

#include "core/app/Product.h"

namespace ov {

namespace {

// Line breaks would end the key early; the desktop spells them as escapes.
QString EscapeValue(QString value) {
    // Backslashes are doubled first; otherwise the backslashes added for "\n", "\r" and "\t" would
    // be doubled again.
    value.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    value.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    value.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    value.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    return value;
}

bool NeedsQuotes(const QString& argument) {
    // An empty argument is quoted as "" so it stays an argument instead of vanishing from the Exec
    // line.
    if (argument.isEmpty()) return true;
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`=%");
    for (const QChar c : argument)
        if (reserved.contains(c)) return true;
    return false;
}

} // namespace

QString DesktopExecArgument(const QString& argument) {
    QString quoted;
    if (!NeedsQuotes(argument)) {
        quoted = argument;
    } else {
        quoted = QStringLiteral("\"");
        for (const QChar c : argument) {
            // Inside double quotes only these four characters stay special, so only they take a
            // backslash: /a b$c becomes "/a b\$c".
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
                c == QLatin1Char('\\'))
                quoted += QLatin1Char('\\');
            quoted += c;
        }
        quoted += QLatin1Char('"');
    }
    // A lone "%" would be read as a field code.
    quoted.replace(QLatin1Char('%'), QLatin1String("%%"));
    // The quoting backslash is then doubled for the file text, so "/a b\$c" is written as "/a
    // b\\$c".
    return EscapeValue(quoted);
}

QByteArray ComposeDesktopEntry(const QString& program, const QString& icon,
                               const QStringList& mimeTypes) {
    // Empty types and repeats are dropped and first order is kept: {"video/mpeg", "",
    // "video/mpeg", "video/mp4"} gives MimeType=video/mpeg;video/mp4;.
    QStringList types;
    for (const QString& type : mimeTypes)
        if (!type.isEmpty() && !types.contains(type)) types << type;
    QString text = QStringLiteral("[Desktop Entry]\n"
                                  "Type=Application\n");
    text += QStringLiteral("Name=") + EscapeValue(ProductName()) + QLatin1Char('\n');
    // The %f field code stays outside the quoted program, so the "%" doubling never reaches it.
    text += QStringLiteral("Exec=") + DesktopExecArgument(program) + QStringLiteral(" %f\n");
    text += QStringLiteral("Icon=") + EscapeValue(icon) + QLatin1Char('\n');
    text += QStringLiteral("Terminal=false\n");
    text += QStringLiteral("MimeType=");
    for (const QString& type : types) text += EscapeValue(type) + QLatin1Char(';');
    text += QLatin1Char('\n');
    text += QStringLiteral("Categories=AudioVideo;Video;Player;\n");
    return text.toUtf8();
}

} // namespace ov
