#include "pdf/pdf_document.h"

#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <memory>
#include <stdexcept>
#include <string_view>

#include "platform/cp437.h"

namespace pantrykeep::pdf {

namespace {

constexpr const char* fontFamily = "DejaVu Sans Mono";

template <auto release>
struct Releaser {
  template <typename T>
  void operator()(T* object) const {
    release(object);
  }
};
using Surface = std::unique_ptr<cairo_surface_t, Releaser<cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, Releaser<cairo_destroy>>;
using Layout = std::unique_ptr<PangoLayout, Releaser<g_object_unref>>;
using PangoContextOwner = std::unique_ptr<PangoContext, Releaser<g_object_unref>>;
using FontOptions = std::unique_ptr<cairo_font_options_t, Releaser<cairo_font_options_destroy>>;
using Font = std::unique_ptr<PangoFont, Releaser<g_object_unref>>;
using FontDescription =
    std::unique_ptr<PangoFontDescription, Releaser<pango_font_description_free>>;

cairo_status_t appendToString(void* document, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(document)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

std::string glyphsOf(std::string_view cp437) {
  std::string utf8;
  for (unsigned char byte : cp437) {
    char encoded[6];
    utf8.append(encoded, g_unichar_to_utf8(platform::cp437ToUnicode(byte), encoded));
  }
  return utf8;
}

void requireFont(PangoLayout* layout, const PangoFontDescription* wanted) {
  Font font(pango_context_load_font(pango_layout_get_context(layout), wanted));
  const FontDescription found(font ? pango_font_describe(font.get()) : nullptr);
  const char* family = found ? pango_font_description_get_family(found.get()) : nullptr;
  if (family == nullptr || g_ascii_strcasecmp(family, fontFamily) != 0) {
    throw std::runtime_error(std::string("the font ") + fontFamily +
                             " is not installed (Debian package fonts-dejavu-core)");
  }
}

// Glyphs advance by the font's own widths, not rounded to whole points,
// or the columns would drift across the line.
PangoContextOwner unroundedContext(cairo_t* cr) {
  PangoContextOwner context(pango_cairo_create_context(cr));
  pango_context_set_round_glyph_positions(context.get(), FALSE);
  const FontOptions options(cairo_font_options_create());
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(context.get(), options.get());
  return context;
}

// One line's layout in the font sized so that ten characters fill an inch.
Layout gridLayout(cairo_t* cr) {
  Layout layout(pango_layout_new(unroundedContext(cr).get()));
  FontDescription font(pango_font_description_from_string(fontFamily));
  constexpr double trialSize = 12;
  pango_font_description_set_absolute_size(font.get(), trialSize * PANGO_SCALE);
  requireFont(layout.get(), font.get());
  pango_layout_set_font_description(layout.get(), font.get());
  const std::string_view trial = "0123456789";
  pango_layout_set_text(layout.get(), trial.data(), static_cast<int>(trial.size()));
  PangoRectangle extent;
  pango_layout_get_extents(layout.get(), nullptr, &extent);
  const double trialWidth = static_cast<double>(extent.width) / PANGO_SCALE;
  pango_font_description_set_absolute_size(
      font.get(), trialSize * (trial.size() * cellWidth / trialWidth) * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), font.get());
  return layout;
}

void drawSheet(cairo_t* cr, PangoLayout* layout, const Sheet& sheet, const GridPlacement& grid) {
  cairo_save(cr);
  cairo_translate(cr, grid.left, grid.top);
  cairo_scale(cr, grid.scale, grid.scale);
  pango_cairo_update_layout(cr, layout);
  for (std::size_t line = 0; line < sheet.size(); ++line) {
    const std::string text = glyphsOf(sheet[line]);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    PangoRectangle extent;
    pango_layout_get_extents(layout, nullptr, &extent);
    // The glyph box is a little taller than a line, so it is centred on it.
    const double boxHeight = static_cast<double>(extent.height) / PANGO_SCALE;
    cairo_move_to(cr, 0, line * lineHeight - (boxHeight - lineHeight) / 2);
    pango_cairo_show_layout(cr, layout);
  }
  cairo_restore(cr);
  cairo_show_page(cr);
}

}  // namespace

std::string renderPdf(const std::vector<Sheet>& sheets, const Paper& paper) {
  std::string document;
  Surface surface(
      cairo_pdf_surface_create_for_stream(&appendToString, &document, paper.width, paper.height));
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "pantrykeep-pdf");
  {
    Context cr(cairo_create(surface.get()));
    const Layout layout = gridLayout(cr.get());
    const GridPlacement grid = placeGrid(paper);
    for (const Sheet& sheet : sheets) {
      drawSheet(cr.get(), layout.get(), sheet, grid);
    }
  }
  cairo_surface_finish(surface.get());
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(std::string("cannot draw the PDF: ") +
                             cairo_status_to_string(cairo_surface_status(surface.get())));
  }
  return document;
}

}  // namespace pantrykeep::pdf
