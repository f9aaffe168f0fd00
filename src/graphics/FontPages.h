// SPDX-License-Identifier: GPL-3.0-or-later
// Giving back the pages of the font files that drawing the first windows has read.
//
// FreeType maps each font file whole and reads it in place, and the kernel maps the neighbouring
// pages of every page read as well (64 KB at a time). A Chinese face keeps its glyphs scattered over
// a file of 17-21 MB, so the hundred-odd glyphs the first windows show, with the reference glyphs the
// auto-hinter measures once for each face, leave some ten megabytes of the two faces mapped into the
// process, of which a few hundred kilobytes were read. Once those texts are drawn Qt draws them
// again from its own glyph caches, and a font file is read again only for glyphs not drawn yet.
//
// Dropping the pages of those mappings gives that memory back without changing a pixel: the files
// stay mapped, and a later read maps its page again from the page cache. Only mappings that cannot
// hold a page of the process's own are touched (read-only, no anonymous pages), so nothing can be
// lost.
#pragma once

#include <cstddef>
#include <string_view>

namespace landlord {

// Whether Path names a font file FreeType maps (TrueType or OpenType, single or collection).
bool IsFontFile(std::string_view path);

// Drops the resident pages of the process's read-only mappings of font files. Returns the size in
// bytes of the mappings released; 0 where the system has no such means.
std::size_t ReleaseFontPages();

}  // namespace landlord
