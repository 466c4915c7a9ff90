#pragma once
#include <QString>

namespace ov {

// The user interface's languages: position 0 is the built-in one, then one per language file
// found by the last scan.
class Languages {
public:
    virtual ~Languages() = default;
    // Looks in folder for files matching mask ("*.lng"); forgets the previous scan.
    virtual void Scan(const QString& folder, const QString& mask) = 0;
    // The built-in language plus one per file found.
    virtual int Count() const = 0;
    // The name shown in the language list; empty for a position that does not exist.
    virtual QString Name(int position) const = 0;
    // The identifier used to activate the language; position 0 and positions that do not exist
    // give the built-in language's identifier.
    virtual QString Id(int position) const = 0;
    // Makes the language current; the open windows re-translate. An unknown identifier
    // activates the built-in language.
    virtual void Activate(const QString& id) = 0;
};

} // namespace ov
