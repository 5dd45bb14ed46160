#include "zaboutlicense.h"
#include "zlocalizedstring.h"
#include "zvelmdebug_p.h"

#include <QFile>
#include <QRegularExpression>

// The key decides which other fields count: customText is read only for Custom and filePath only
// for File. A value left from an earlier set call may remain in the unused field without effect.
class ZAboutLicensePrivate
{
public:
    ZAboutLicense::LicenseKey key = ZAboutLicense::Unknown;
    ZAboutLicense::VersionRestriction restriction = ZAboutLicense::OnlyThisVersion;
    QString customText;
    QString filePath;
};

namespace
{
// One row per known licence. The strings are literals, so rows need no clean-up and pointers to
// them stay valid for the life of the process. When a new row has "%1" in its text, its key must
// also be added to isGnu(), or the placeholder would be shown to the user.
struct LicenseInfo
{
    ZAboutLicense::LicenseKey key;
    const char *shortName;
    const char *fullName;
    const char *spdx; // "%1" is "only" or "or-later" for the versioned licences
    const char *text; // "%1" is the version clause of the GNU notices
};

// The GNU licences are long: their standard notice stands for them, with the
// address of the full text. The short permissive licences are given in full.
const LicenseInfo s_licenses[] = {
    {ZAboutLicense::GPL_V2, "GPL v2", "GNU General Public License Version 2", "GPL-2.0-%1",
        "This program is free software; you can redistribute it and/or modify it under the terms of the GNU General "
        "Public License as published by the Free Software Foundation; %1\n\n"
        "This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the "
        "implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License "
        "for more details.\n\n"
        "You should have received a copy of the GNU General Public License along with this program; if not, write to "
        "the Free Software Foundation, Inc., 51 Franklin Street, Fifth Floor, Boston, MA 02110-1301 USA.\n\n"
        "The full text of the license: https://www.gnu.org/licenses/old-licenses/gpl-2.0.txt\n"},
    {ZAboutLicense::LGPL_V2, "LGPL v2", "GNU Library General Public License Version 2", "LGPL-2.0-%1",
        "This library is free software; you can redistribute it and/or modify it under the terms of the GNU Library "
        "General Public License as published by the Free Software Foundation; %1\n\n"
        "This library is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the "
        "implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU Library General Public "
        "License for more details.\n\n"
        "You should have received a copy of the GNU Library General Public License along with this library; if not, "
        "write to the Free Software Foundation, Inc., 51 Franklin Street, Fifth Floor, Boston, MA 02110-1301 USA.\n\n"
        "The full text of the license: https://www.gnu.org/licenses/old-licenses/lgpl-2.0.txt\n"},
    {ZAboutLicense::BSD_2_Clause, "BSD License", "BSD 2-Clause \"Simplified\" License", "BSD-2-Clause",
        "Redistribution and use in source and binary forms, with or without modification, are permitted provided that "
        "the following conditions are met:\n\n"
        "1. Redistributions of source code must retain the above copyright notice, this list of conditions and the "
        "following disclaimer.\n"
        "2. Redistributions in binary form must reproduce the above copyright notice, this list of conditions and the "
        "following disclaimer in the documentation and/or other materials provided with the distribution.\n\n"
        "THIS SOFTWARE IS PROVIDED BY THE COPYRIGHT HOLDERS AND CONTRIBUTORS \"AS IS\" AND ANY EXPRESS OR IMPLIED "
        "WARRANTIES, INCLUDING, BUT NOT LIMITED TO, THE IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR A "
        "PARTICULAR PURPOSE ARE DISCLAIMED. IN NO EVENT SHALL THE COPYRIGHT HOLDER OR CONTRIBUTORS BE LIABLE FOR ANY "
        "DIRECT, INDIRECT, INCIDENTAL, SPECIAL, EXEMPLARY, OR CONSEQUENTIAL DAMAGES (INCLUDING, BUT NOT LIMITED TO, "
        "PROCUREMENT OF SUBSTITUTE GOODS OR SERVICES; LOSS OF USE, DATA, OR PROFITS; OR BUSINESS INTERRUPTION) HOWEVER "
        "CAUSED AND ON ANY THEORY OF LIABILITY, WHETHER IN CONTRACT, STRICT LIABILITY, OR TORT (INCLUDING NEGLIGENCE "
        "OR "
        "OTHERWISE) ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH "
        "DAMAGE.\n"},
    {ZAboutLicense::Artistic, "Artistic License", "Artistic License 2.0", "Artistic-2.0",
        "This program is free software; you can redistribute it and/or modify it under the terms of the Artistic "
        "License 2.0 as published by The Perl Foundation.\n\n"
        "This program is distributed in the hope that it will be useful, but it is provided \"as is\" and without any "
        "express or implied warranties. For details, see the Artistic License 2.0.\n\n"
        "The full text of the license: https://www.perlfoundation.org/artistic-license-20.html\n"},
    {ZAboutLicense::QPL_V1_0, "QPL v1.0", "Q Public License 1.0", "QPL-1.0",
        "This program is distributed under the terms of the Q Public License version 1.0.\n\n"
        "The Software is provided \"as is\" without warranty of any kind, expressed or implied, including, but not "
        "limited to, the implied warranties of merchantability and fitness for a particular purpose.\n\n"
        "The full text of the license: https://opensource.org/licenses/QPL-1.0\n"},
    {ZAboutLicense::GPL_V3, "GPL v3", "GNU General Public License Version 3", "GPL-3.0-%1",
        "This program is free software: you can redistribute it and/or modify it under the terms of the GNU General "
        "Public License as published by the Free Software Foundation, %1\n\n"
        "This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the "
        "implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License "
        "for more details.\n\n"
        "You should have received a copy of the GNU General Public License along with this program. If not, see "
        "<https://www.gnu.org/licenses/>.\n\n"
        "The full text of the license: https://www.gnu.org/licenses/gpl-3.0.txt\n"},
    {ZAboutLicense::LGPL_V3, "LGPL v3", "GNU Lesser General Public License Version 3", "LGPL-3.0-%1",
        "This library is free software: you can redistribute it and/or modify it under the terms of the GNU Lesser "
        "General Public License as published by the Free Software Foundation, %1\n\n"
        "This library is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the "
        "implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU Lesser General Public "
        "License for more details.\n\n"
        "You should have received a copy of the GNU Lesser General Public License along with this library. If not, "
        "see <https://www.gnu.org/licenses/>.\n\n"
        "The full text of the license: https://www.gnu.org/licenses/lgpl-3.0.txt\n"},
    {ZAboutLicense::LGPL_V2_1, "LGPL v2.1", "GNU Lesser General Public License Version 2.1", "LGPL-2.1-%1",
        "This library is free software; you can redistribute it and/or modify it under the terms of the GNU Lesser "
        "General Public License as published by the Free Software Foundation; %1\n\n"
        "This library is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the "
        "implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU Lesser General Public "
        "License for more details.\n\n"
        "You should have received a copy of the GNU Lesser General Public License along with this library; if not, "
        "write to the Free Software Foundation, Inc., 51 Franklin Street, Fifth Floor, Boston, MA 02110-1301 USA.\n\n"
        "The full text of the license: https://www.gnu.org/licenses/old-licenses/lgpl-2.1.txt\n"},
    {ZAboutLicense::MIT, "MIT License", "MIT License", "MIT",
        "Permission is hereby granted, free of charge, to any person obtaining a copy of this software and associated "
        "documentation files (the \"Software\"), to deal in the Software without restriction, including without "
        "limitation the rights to use, copy, modify, merge, publish, distribute, sublicense, and/or sell copies of the "
        "Software, and to permit persons to whom the Software is furnished to do so, subject to the following "
        "conditions:\n\n"
        "The above copyright notice and this permission notice shall be included in all copies or substantial portions "
        "of the Software.\n\n"
        "THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT "
        "LIMITED "
        "TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL "
        "THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF "
        "CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER "
        "DEALINGS IN THE SOFTWARE.\n"},
    {ZAboutLicense::BSD_3_Clause, "BSD-3-Clause", "BSD 3-Clause \"New\" or \"Revised\" License", "BSD-3-Clause",
        "Redistribution and use in source and binary forms, with or without modification, are permitted provided that "
        "the following conditions are met:\n\n"
        "1. Redistributions of source code must retain the above copyright notice, this list of conditions and the "
        "following disclaimer.\n"
        "2. Redistributions in binary form must reproduce the above copyright notice, this list of conditions and the "
        "following disclaimer in the documentation and/or other materials provided with the distribution.\n"
        "3. Neither the name of the copyright holder nor the names of its contributors may be used to endorse or "
        "promote products derived from this software without specific prior written permission.\n\n"
        "THIS SOFTWARE IS PROVIDED BY THE COPYRIGHT HOLDERS AND CONTRIBUTORS \"AS IS\" AND ANY EXPRESS OR IMPLIED "
        "WARRANTIES, INCLUDING, BUT NOT LIMITED TO, THE IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR A "
        "PARTICULAR PURPOSE ARE DISCLAIMED. IN NO EVENT SHALL THE COPYRIGHT HOLDER OR CONTRIBUTORS BE LIABLE FOR ANY "
        "DIRECT, INDIRECT, INCIDENTAL, SPECIAL, EXEMPLARY, OR CONSEQUENTIAL DAMAGES (INCLUDING, BUT NOT LIMITED TO, "
        "PROCUREMENT OF SUBSTITUTE GOODS OR SERVICES; LOSS OF USE, DATA, OR PROFITS; OR BUSINESS INTERRUPTION) HOWEVER "
        "CAUSED AND ON ANY THEORY OF LIABILITY, WHETHER IN CONTRACT, STRICT LIABILITY, OR TORT (INCLUDING NEGLIGENCE "
        "OR "
        "OTHERWISE) ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH "
        "DAMAGE.\n"},
    {ZAboutLicense::Apache_V2, "Apache License 2.0", "Apache License 2.0", "Apache-2.0",
        "Licensed under the Apache License, Version 2.0 (the \"License\"); you may not use this file except in "
        "compliance with the License. You may obtain a copy of the License at\n\n"
        "    https://www.apache.org/licenses/LICENSE-2.0\n\n"
        "Unless required by applicable law or agreed to in writing, software distributed under the License is "
        "distributed on an \"AS IS\" BASIS, WITHOUT WARRANTIES OR CONDITIONS OF ANY KIND, either express or implied. "
        "See the License for the specific language governing permissions and limitations under the License.\n"},
    {ZAboutLicense::MPL_V2, "MPL v2", "Mozilla Public License 2.0", "MPL-2.0",
        "This Source Code Form is subject to the terms of the Mozilla Public License, v. 2.0. If a copy of the MPL was "
        "not distributed with this file, You can obtain one at https://mozilla.org/MPL/2.0/.\n"},
};

// Linear search, so the order of the rows is free, and the first match would win among duplicates.
// Returns null for Unknown, Custom and File, which have no row; callers must test for it.
const LicenseInfo *info(ZAboutLicense::LicenseKey key)
{
    for (const LicenseInfo &license : s_licenses) {
        if (license.key == key) {
            return &license;
        }
    }
    return nullptr;
}

// Tells which notices have a "%1" for the version clause, so this list must match the rows of
// s_licenses. Other licences must stay out, because calling arg() on a text without a placeholder
// makes Qt print a warning.
bool isGnu(ZAboutLicense::LicenseKey key)
{
    return key == ZAboutLicense::GPL_V2 || key == ZAboutLicense::GPL_V3 || key == ZAboutLicense::LGPL_V2
        || key == ZAboutLicense::LGPL_V2_1 || key == ZAboutLicense::LGPL_V3;
}

// Gives the end of the sentence that the GNU notices break off at "%1". LGPL_V2_1 with
// OrLaterVersions gives "either version 2.1 of the License, or (at your option) any later
// version.", and GPL_V3 with OnlyThisVersion gives "version 3 of the License."
QString gnuVersionClause(ZAboutLicense::LicenseKey key, ZAboutLicense::VersionRestriction restriction)
{
    // Every key not named here falls to "2", which fits only GPL_V2 and LGPL_V2; a further GNU
    // version needs its own branch.
    const char *version = key == ZAboutLicense::GPL_V3 || key == ZAboutLicense::LGPL_V3 ? "3"
        : key == ZAboutLicense::LGPL_V2_1                                               ? "2.1"
                                                                                        : "2";
    if (restriction == ZAboutLicense::OrLaterVersions) {
        return QStringLiteral("either version %1 of the License, or (at your option) any later version.")
            .arg(QLatin1String(version));
    }
    return QStringLiteral("version %1 of the License.").arg(QLatin1String(version));
}
} // namespace

ZAboutLicense::ZAboutLicense()
    : d(new ZAboutLicensePrivate)
{ }

// Meant for keys from the table or Unknown. Custom or File passed here would have no content yet,
// whereas setLicenseText() and setLicenseFile() set key and content together.
ZAboutLicense::ZAboutLicense(LicenseKey key, VersionRestriction restriction)
    : d(new ZAboutLicensePrivate)
{
    d->key = key;
    d->restriction = restriction;
}

ZAboutLicense::ZAboutLicense(const ZAboutLicense &other)
    : d(new ZAboutLicensePrivate(*other.d))
{ }

ZAboutLicense &ZAboutLicense::operator=(const ZAboutLicense &other)
{
    if (this != &other) {
        *d = *other.d;
    }
    return *this;
}

ZAboutLicense::~ZAboutLicense() = default;

ZAboutLicense::LicenseKey ZAboutLicense::key() const
{
    return d->key;
}

ZAboutLicense::VersionRestriction ZAboutLicense::versionRestriction() const
{
    return d->restriction;
}

// The format matters only for licences from the table; the translated words for the others are the
// same in both formats. For GPL_V2, FullName gives "GNU General Public License Version 2" and
// otherwise the result is "GPL v2".
QString ZAboutLicense::name(NameFormat format) const
{
    switch (d->key) {
    case Custom:
    case File:
        return zi18ndc("zvelm5", "@item license", "Custom").toString();
    case Unknown:
        return zi18ndc("zvelm5", "@item license", "Not specified").toString();
    default:
        break;
    }
    const LicenseInfo *license = info(d->key);
    // Catches a key that has neither a case above nor a row in the table, treating it like Unknown
    // instead of following a null pointer.
    if (!license) {
        return zi18ndc("zvelm5", "@item license", "Not specified").toString();
    }
    return QString::fromUtf8(format == FullName ? license->fullName : license->shortName);
}

QString ZAboutLicense::text() const
{
    switch (d->key) {
    case Custom:
        return d->customText;
    case File: {
        // Opened anew on each call and not cached, so an edited file shows up the next time, and a
        // relative path is resolved against the working directory of that moment. QFile closes
        // itself when the block is left.
        QFile file(d->filePath);
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(ZVELM_LOG) << "Cannot read the license file" << d->filePath;
            // The message takes the place of the text, so the caller has something to show but
            // can't tell the failure from a real licence by the return value.
            return zi18ndc("zvelm5", "@info", "The license file %1 could not be read.").subs(d->filePath).toString();
        }
        return QString::fromUtf8(file.readAll());
    }
    // Unknown lands here too and reaches the message about missing licensing terms below, since
    // info() finds no row for it.
    default:
        break;
    }
    const LicenseInfo *license = info(d->key);
    if (!license) {
        return zi18ndc("zvelm5", "@info",
            "No licensing terms for this program have been specified.\n"
            "Please check the documentation or the source for any\nlicensing terms.\n")
            .toString();
    }
    QString text = QString::fromUtf8(license->text);
    // Only these notices hold a placeholder. For GPL_V2 with OnlyThisVersion the first sentence
    // ends in "Foundation; version 2 of the License."
    if (isGnu(d->key)) {
        text = text.arg(gnuVersionClause(d->key, d->restriction));
    }
    return text;
}

// Returns a null string for Unknown, Custom and File, so callers can test isEmpty() before showing
// or writing an identifier.
QString ZAboutLicense::spdx() const
{
    const LicenseInfo *license = info(d->key);
    if (!license) {
        return QString();
    }
    QString id = QString::fromLatin1(license->spdx);
    // Looks for the placeholder itself and not at isGnu(), so the table alone decides:
    // "LGPL-2.1-%1" becomes "LGPL-2.1-or-later" or "LGPL-2.1-only", and "MIT" is left as it is.
    if (id.contains(QLatin1String("%1"))) {
        id = id.arg(d->restriction == OrLaterVersions ? QLatin1String("or-later") : QLatin1String("only"));
    }
    return id;
}

// The key must change with the text, as text() would otherwise go on returning the former licence.
// The restriction is kept but plays no part in the output for Custom.
void ZAboutLicense::setLicenseText(const QString &text)
{
    d->key = Custom;
    d->customText = text;
}

void ZAboutLicense::setLicenseFile(const QString &path)
{
    d->key = File;
    d->filePath = path;
}

// Reduces the keyword to a bare form in fixed steps and then compares it exactly with a word list.
// "GPL-2.0-or-later" is lowered and loses its suffix, leaving "gpl-2.0", then "gpl2.0" without the
// hyphen, then "gpl2", which gives GPL_V2 with OrLaterVersions. An empty or unlisted keyword gives
// Unknown, so callers who need a known licence must check key().
ZAboutLicense ZAboutLicense::byKeyword(const QString &keyword)
{
    QString word = keyword.trimmed().toLower();
    VersionRestriction restriction = OnlyThisVersion;
    // Must run before the separators are removed, since "-or-later" and " or later" are matched
    // with their hyphens and spaces. "GPLv3+" becomes "gplv3" here.
    for (const QLatin1String suffix : {QLatin1String("-or-later"), QLatin1String("+"), QLatin1String(" or later")}) {
        if (word.endsWith(suffix)) {
            word.chop(suffix.size());
            // Kept for whichever licence matches, so "mit+" gives MIT with OrLaterVersions, which
            // changes neither its text nor its identifier.
            restriction = OrLaterVersions;
        }
    }
    // OnlyThisVersion is already the default, so the suffix is just cut off; left in place,
    // "gpl-2.0-only" would end as "gpl2.0only" and match nothing.
    for (const QLatin1String suffix : {QLatin1String("-only"), QLatin1String(" only")}) {
        if (word.endsWith(suffix)) {
            word.chop(suffix.size());
        }
    }
    // "GPL-2.0", "gplv2", "GPL 2" and "gpl2" all say the same
    word.remove(QRegularExpression(QStringLiteral("[\\s_-]")));
    // Drops a "v" only when a digit follows, the lookahead leaving the digit in place: "gplv3"
    // becomes "gpl3". Separators are gone by now, so "gpl v 3" works as well.
    word.replace(QRegularExpression(QStringLiteral("v(?=\\d)")), QString());
    // Removes only a final ".0", so "apache2.0" becomes "apache2", while "lgpl2.1" keeps the minor
    // version that tells LGPL_V2_1 from LGPL_V2.
    word.replace(QRegularExpression(QStringLiteral("\\.0$")), QString());
    // Entries must be written in the reduced form: lower case, no spaces, hyphens or underscores,
    // no "v" before a digit and no final ".0", or they can never match. Names without a version
    // stand for a fixed choice: "gpl" is GPL_V2, "lgpl" is LGPL_V2 and "bsd" is the two-clause
    // licence.
    const struct
    {
        const char *word;
        LicenseKey key;
    } words[] = {
        {"gpl", GPL_V2},
        {"gpl2", GPL_V2},
        {"gpl3", GPL_V3},
        {"lgpl", LGPL_V2},
        {"lgpl2", LGPL_V2},
        {"lgpl2.1", LGPL_V2_1},
        {"lgpl21", LGPL_V2_1},
        {"lgpl3", LGPL_V3},
        {"bsd", BSD_2_Clause},
        {"bsdl", BSD_2_Clause},
        {"bsd2clause", BSD_2_Clause},
        {"bsd3clause", BSD_3_Clause},
        {"mit", MIT},
        {"artistic", Artistic},
        {"artistic2", Artistic},
        {"qpl", QPL_V1_0},
        {"qpl1", QPL_V1_0},
        {"apache", Apache_V2},
        {"apache2", Apache_V2},
        {"mpl", MPL_V2},
        {"mpl2", MPL_V2},
    };
    for (const auto &entry : words) {
        if (word == QLatin1String(entry.word)) {
            return ZAboutLicense(entry.key, restriction);
        }
    }
    return ZAboutLicense(Unknown);
}
