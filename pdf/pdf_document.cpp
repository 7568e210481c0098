#include "pdf/pdf_document.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/cp437.h"
#include "platform/program_error.h"

namespace pantrykeep::pdf {

namespace {

template <auto release>
struct Releaser {
  template <typename T>
  void operator()(T* object) const {
    release(object);
  }
};
using Surface = std::unique_ptr<cairo_surface_t, Releaser<cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, Releaser<cairo_destroy>>;
using FontFace = std::unique_ptr<cairo_font_face_t, Releaser<cairo_font_face_destroy>>;

// Nothing may be thrown through cairo's C code.
cairo_status_t appendToString(void* document, const unsigned char* data, unsigned int length) {
  try {
    static_cast<std::string*>(document)->append(reinterpret_cast<const char*>(data), length);
  } catch (...) {
    return CAIRO_STATUS_NO_MEMORY;
  }
  return CAIRO_STATUS_SUCCESS;
}

// cairo hands its bytes over a few at a time; they go on in pieces this big.
constexpr std::size_t pieceSize = 64 * 1024;

[[noreturn]] void failToDraw(const std::string& why) {
  throw platform::ProgramError(platform::ErrorNumber::deviceIo, "cannot draw the PDF: " + why);
}

// Kept for the life of the process: cairo may still hold a face of it in
// its font cache when the document is done.
FT_Library freeType() {
  static FT_Library library = [] {
    FT_Library started = nullptr;
    if (FT_Init_FreeType(&started) != 0) {
      failToDraw("FreeType cannot start");
    }
    return started;
  }();
  return library;
}

// The one font file, opened directly: a fixed grid needs no font search and
// no shaping. The face lives as long as cairo holds it.
class GridFont {
 public:
  GridFont() {
    FT_Face face = nullptr;
    if (FT_New_Face(freeType(), fontFile, 0, &face) != 0) {
      throw platform::ProgramError(platform::ErrorNumber::fileNotFound,
                                   std::string("the font ") + fontFile +
                                       " cannot be read (Debian package fonts-dejavu-core)");
    }
    face_.reset(cairo_ft_font_face_create_for_ft_face(face, 0));
    static const cairo_user_data_key_t faceKey{};
    cairo_font_face_set_user_data(face_.get(), &faceKey, face,
                                  [](void* owned) { FT_Done_Face(static_cast<FT_Face>(owned)); });
    for (int byte = 0; byte < 256; ++byte) {
      glyphs_[byte] = FT_Get_Char_Index(face, platform::cp437ToUnicode(byte));
    }
    advanceUnits_ = advanceOf(face, glyphs_['0']);
    unitsPerEm_ = face->units_per_EM;
  }

  cairo_font_face_t* face() const { return face_.get(); }
  unsigned long glyphOf(unsigned char byte) const { return glyphs_[byte]; }
  // The size at which one glyph's advance is one cell.
  double sizeForCell() const { return cellWidth * unitsPerEm_ / advanceUnits_; }

 private:
  static double advanceOf(FT_Face face, FT_UInt glyph) {
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0) {
      failToDraw("the font has no digits");
    }
    return static_cast<double>(face->glyph->advance.x);
  }

  FontFace face_;
  std::array<unsigned long, 256> glyphs_{};
  double advanceUnits_ = 1;
  double unitsPerEm_ = 1;
};

class PdfDrawer : public PageDrawer {
 public:
  PdfDrawer(const Paper& paper, ByteSink send)
      : send_(std::move(send)),
        surface_(cairo_pdf_surface_create_for_stream(&appendToString, &made_, paper.width,
                                                     paper.height)),
        cr_(cairo_create(surface_.get())),
        grid_(placeGrid(paper)) {
    cairo_pdf_surface_set_metadata(surface_.get(), CAIRO_PDF_METADATA_CREATOR, "pantrykeep-pdf");
    cairo_set_font_face(cr_.get(), font_.face());
    cairo_set_font_size(cr_.get(), font_.sizeForCell() * grid_.scale);
    cairo_font_extents_t extents;
    cairo_font_extents(cr_.get(), &extents);
    // The glyph box is a little taller than a line, so it is centred on it.
    baseline_ = grid_.top + (lineHeight * grid_.scale + extents.ascent - extents.descent) / 2;
  }

  void draw(const Sheet& sheet) override {
    glyphs_.clear();
    for (std::size_t line = 0; line < sheet.size(); ++line) {
      // Blanks are left out: every glyph costs the PDF writer more than a gap.
      for (std::size_t column = 0; column < sheet[line].size(); ++column) {
        const auto byte = static_cast<unsigned char>(sheet[line][column]);
        if (byte != ' ') {
          glyphs_.push_back({font_.glyphOf(byte), grid_.left + column * cellWidth * grid_.scale,
                             baseline_ + line * lineHeight * grid_.scale});
        }
      }
    }
    cairo_show_glyphs(cr_.get(), glyphs_.data(), static_cast<int>(glyphs_.size()));
    cairo_show_page(cr_.get());
    if (made_.size() >= pieceSize) {
      sendMade();
    }
  }

  void finish() override {
    cr_.reset();
    cairo_surface_finish(surface_.get());
    sendMade();
  }

 private:
  void sendMade() {
    if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) {
      failToDraw(cairo_status_to_string(cairo_surface_status(surface_.get())));
    }
    send_(made_);
    made_.clear();
  }

  GridFont font_;
  ByteSink send_;
  // What cairo has made and the sink not yet taken.
  std::string made_;
  Surface surface_;
  Context cr_;
  GridPlacement grid_;
  double baseline_ = 0;
  std::vector<cairo_glyph_t> glyphs_;
};

}  // namespace

std::unique_ptr<PageDrawer> pdfDrawer(const Paper& paper, const ByteSink& send) {
  return std::make_unique<PdfDrawer>(paper, send);
}

}  // namespace pantrykeep::pdf
