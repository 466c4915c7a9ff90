/*
 * Finds fields of the configuration table by name, moves numbers between the record and a field
 * through the field's member pointer, and fills the record from one of the three default sets.
 * StoreNumber narrows a value to the member's type and LoadNumber widens it back, so a caller can
 * treat every numeric field as a 64-bit number. ApplyDefaults ends by rebuilding the millisecond
 * copies, so they always follow the vSkng values it leaves.
 */
#include "core/config/ConfigSchema.h"

namespace ov {

// A linear scan of the table that returns the first field with that name, or null when no field
// has it.
const ConfigField* FindConfigField(std::string_view name) {
    for (const ConfigField& f : kConfigFields)
        if (f.name == name) return &f;
    return nullptr;
}

void StoreNumber(Config& config, const ConfigField& field, std::int64_t value) {
    std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(config.*member)>;
            if constexpr (std::is_same_v<T, QString>) {
                // A text field takes the number's decimal text.
                config.*member = QString::number(value);
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                // Colours: the low 32 bits, sign-extended.
                config.*member = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
            } else {
                // Other widths are cut by the cast: for example 300 stored in an 8-bit field
                // becomes 44.
                config.*member = static_cast<T>(value);
            }
        },
        field.ref);
}

std::int64_t LoadNumber(const Config& config, const ConfigField& field) {
    return std::visit(
        [&](auto member) -> std::int64_t {
            using T = std::remove_cvref_t<decltype(config.*member)>;
            // Text that is not a number reads as 0, as QString::toLongLong gives.
            if constexpr (std::is_same_v<T, QString>)
                return (config.*member).toLongLong();
            else
                return static_cast<std::int64_t>(config.*member);
        },
        field.ref);
}

void ApplyDefaults(Config& config, DefaultSet set, const DefaultContext& context) {
    for (const ConfigField& field : kConfigFields) {
        // Each field carries its own default for every set, and the set picks which one applies.
        const ConfigDefault& d = set == DefaultSet::Reader     ? field.reader
                                 : set == DefaultSet::FirstRun ? field.firstRun
                                                               : field.reset;
        switch (d.kind) {
        // The field keeps whatever it held, so the window bounds survive every set.
        case ConfigDefault::Kind::None:
            break;
        case ConfigDefault::Kind::Number:
            StoreNumber(config, field, d.number);
            break;
        case ConfigDefault::Kind::Empty:
        case ConfigDefault::Kind::PicturesFolder:
        case ConfigDefault::Kind::ProgramFolder: {
            const QString text =
                d.kind == ConfigDefault::Kind::PicturesFolder  ? context.picturesFolder
                : d.kind == ConfigDefault::Kind::ProgramFolder ? context.programFolder
                                                               : QString();
            // The text kinds must sit on text fields; on a numeric field std::get would throw
            // std::bad_variant_access.
            config.*std::get<QString Config::*>(field.ref) = text;
            break;
        }
        }
    }
    // Run last so the copies follow whatever vSkng and vSkngStep values the set left.
    DeriveMsCopies(config);
}

std::uint16_t SecondsToMsCopy(std::uint16_t seconds) {
    // For example 5 becomes "5000" and so 5000, and 30 becomes 30000.
    return static_cast<std::uint16_t>((QString::number(seconds) + "000").toLongLong());
}

void DeriveMsCopies(Config& config) {
    config.vSkngMs = SecondsToMsCopy(config.vSkng);
    config.vSkngStepMs = SecondsToMsCopy(config.vSkngStep);
}

int PlaylistFontPoints(std::uint8_t pFontSize) {
    // Indexes 0 to 14 give 6 to 20 points, and anything larger gives 8; the default index 2 gives
    // 8 points.
    return pFontSize <= 14 ? pFontSize + 6 : 8;
}

int OverlayFontPoints(std::uint8_t olTextSize) {
    // The default index 8 gives 18 points.
    return olTextSize + 10;
}

} // namespace ov
