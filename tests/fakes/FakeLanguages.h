/*
 * Stands in for the language list in tests. Position 0 is always the built-in English, and
 * positions 1 and up come from the names and ids given to the constructor. Scan and Activate only
 * record their arguments for the test to read.
 */
#pragma once
#include "ports/Languages.h"

#include <QStringList>
#include <utility>

namespace ov::test {

// Languages without files: the built-in English plus the names given; records activations.
class FakeLanguages : public Languages {
public:
    explicit FakeLanguages(QStringList names = {}, QStringList ids = {})
        : extraNames(std::move(names)), extraIds(std::move(ids)) {}
    void Scan(const QString& folder, const QString& mask) override {
        // Folder and mask are joined with no separator, so Scan("/langs", "*.lng") records
        // "/langs*.lng".
        scans << folder + mask;
    }
    int Count() const override { return 1 + int(extraNames.size()); }
    QString Name(int position) const override {
        if (position == 0) return QStringLiteral("English");
        return position > 0 && position < Count() ? extraNames.at(position - 1) : QString();
    }
    QString Id(int position) const override {
        // Ids are read with value(), so a name that has no matching id answers an empty string;
        // English at position 0 also answers an empty id.
        return position > 0 && position < Count() ? extraIds.value(position - 1) : QString();
    }
    void Activate(const QString& id) override { activated << id; }

    QStringList extraNames;
    QStringList extraIds;
    QStringList scans;
    QStringList activated;
};

} // namespace ov::test
