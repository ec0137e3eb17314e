/*
 * Reads the button visibility setting once at start and writes it as the alpha of the listed
 * images and texts, so a later change of the setting shows only after Startup runs again.
 */
#include "ui/gameplay/hack_show_button_control.h"

#include "data/hack_settings.h"

namespace nubo {

void HackShowButtonControl::Startup() {
  const bool show = HackSettings::ShowButtonControl();
  for (const auto& image : imgHides) Set_Image(image.Get(), show);
  for (const auto& text : txtHides) Set_Image(text.Get(), show);
}

void HackShowButtonControl::Set_Image(engine::Image* image, bool isShow) {
  if (!image) return;
  engine::Color color = image->GetColor();
  // Replaces the alpha outright and keeps the colour: an image authored at 0.5 becomes fully
  // opaque when shown.
  color.a = isShow ? 1 : 0;
  image->SetColor(color);
}

void HackShowButtonControl::Set_Image(engine::UiText* text, bool isShow) {
  if (!text) return;
  engine::Color color = text->GetColor();
  color.a = isShow ? 1 : 0;
  text->SetColor(color);
}

}  // namespace nubo
