// The font description: XML in the usual bitmap-font layout.
//
//   <font>
//     <info face=".." size=".." .../>
//     <common lineHeight=".." base=".." scaleW=".." scaleH=".." pages="1"/>
//     <pages><page id="0" file="name.png"/></pages>
//     <chars count="N"><char id=".." x=".." y=".." width=".." height=".."
//        xoffset=".." yoffset=".." xadvance=".." page="0"
//        chnl="15"/>...</chars>
//   </font>
//
// The engine reads the glyphs from the first child of `chars` onward, so
// nothing but `char` elements may stand inside it. No kerning pairs are
// written: the engine does not use them.
#pragma once

#include <string>

#include "fontbake/baked_font.hpp"

namespace fontbake {

std::string font_description_xml(const baked_font &font,
                                 const std::string &page_file);

} // namespace fontbake
