# Writes the six store customers and their served looks (assets/art/a_customers/customerN.svg and
# customerN_1.svg): a bust over the counter, 3 x 4 units, in the house style. The served look is
# the same customer beaming, with a paper bag of what it bought. Run it and commit the SVGs.
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art", "a_customers")

# skin (fill, shadow, outline), shirt (fill, shadow, outline), hair (fill, outline), hair style
LOOKS = [
    (("#F6CFAE", "#E2AD88", "#A8735A"), ("#6FB7C9", "#4F97AA", "#346E7D"), ("#6B4A2B", "#4A321C"), "short"),
    (("#C98E63", "#AD744C", "#7A4E31"), ("#E98FA6", "#C96F87", "#94485D"), ("#2A2226", "#140F12"), "bun"),
    (("#F2C6A0", "#D9A47C", "#A06D50"), ("#8DCB5B", "#74B349", "#4F8A34"), ("#E0B82C", "#B08A1E"), "long"),
    (("#8C5A3C", "#74472E", "#4E2E1C"), ("#F5922E", "#DB7520", "#A8561A"), ("#2A2226", "#140F12"), "curly"),
    (("#F8D9BF", "#E2B896", "#A8806A"), ("#9B8AC4", "#7B6AA4", "#564A7A"), ("#B9AC98", "#8A7F6E"), "beard"),
    (("#E5B48C", "#C9946C", "#8E5F42"), ("#E8474C", "#C4343B", "#9E2A30"), ("#A5713F", "#5E3B1E"), "hat"),
]

INK = "#2A2226"
CREAM = ("#FFF3D6", "#E2C48E", "#8A5A32")


def shaded(shape_id, fill, shadow, outline):
    # The house shading: the shape in its shadow tone, the fill moved up and left over it, clipped,
    # and one soft outline round the silhouette.
    return f'''  <use href="#{shape_id}" fill="{shadow}"/>
  <g clip-path="url(#{shape_id}Clip)"><use href="#{shape_id}" fill="{fill}" transform="translate(-5 -6)"/></g>
  <use href="#{shape_id}" fill="none" stroke="{outline}" stroke-width="3.5" stroke-linejoin="round"/>
'''


def hair_back(style, hair):
    fill, outline = hair
    if style == "long":
        return f'<path d="M72 150 C66 70 234 70 228 150 L236 268 Q150 292 64 268 Z" fill="{fill}" stroke="{outline}" stroke-width="3.5" stroke-linejoin="round"/>'
    if style == "bun":
        return f'<circle cx="150" cy="62" r="34" fill="{fill}" stroke="{outline}" stroke-width="3.5"/>'
    if style == "curly":
        curls = "".join(f'<circle cx="{x}" cy="{y}" r="28"/>' for x, y in
                        [(84, 126), (100, 92), (132, 74), (168, 74), (200, 92), (216, 126)])
        return f'<g fill="{fill}" stroke="{outline}" stroke-width="7">{curls}</g><g fill="{fill}">{curls}</g>'
    return ""


def hair_front(style, hair):
    fill, outline = hair
    stroke = f'stroke="{outline}" stroke-width="3.5" stroke-linejoin="round" stroke-linecap="round"'
    if style in ("short", "bun", "long"):
        return f'<path d="M78 138 C76 84 114 70 150 70 C188 70 226 86 222 138 C200 112 170 104 150 108 C126 104 98 114 78 138 Z" fill="{fill}" {stroke}/>'
    if style == "curly":
        return f'<path d="M84 122 C96 96 204 96 216 122 C190 110 110 110 84 122 Z" fill="{fill}" {stroke}/>'
    if style == "beard":
        return (f'<path d="M82 128 C84 96 108 84 120 92 C104 100 96 112 92 134 Z" fill="{fill}" {stroke}/>'
                f'<path d="M218 128 C216 96 192 84 180 92 C196 100 204 112 208 134 Z" fill="{fill}" {stroke}/>'
                f'<path d="M88 170 C96 236 204 236 212 170 C196 196 176 204 150 204 C124 204 104 196 88 170 Z" fill="{fill}" {stroke}/>')
    if style == "hat":
        return (f'<path d="M70 118 C74 60 226 60 230 118 Z" fill="#55C15A" stroke="#2F7A37" stroke-width="3.5" stroke-linejoin="round"/>'
                f'<rect x="56" y="110" width="188" height="20" rx="10" fill="#3E9E47" stroke="#2F7A37" stroke-width="3.5"/>'
                f'<path d="M98 96 Q150 84 202 96" fill="none" stroke="#8ADB84" stroke-width="4" stroke-linecap="round" opacity="0.7"/>')
    return ""


def face(served, skin):
    cheeks = f'<g fill="#F08A9A" opacity="0.6"><ellipse cx="104" cy="176" rx="14" ry="9"/><ellipse cx="196" cy="176" rx="14" ry="9"/></g>'
    if served:
        eyes = (f'<g fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round">'
                '<path d="M108 152 Q120 138 132 152"/><path d="M168 152 Q180 138 192 152"/></g>')
        mouth = (f'<path d="M124 182 Q150 214 176 182 Z" fill="#9E2A30" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>'
                 '<path d="M136 196 Q150 206 164 196" fill="none" stroke="#F47C7F" stroke-width="4" stroke-linecap="round"/>')
        return eyes + cheeks.replace('opacity="0.6"', 'opacity="0.85"') + mouth
    eyes = (f'<g fill="{INK}"><ellipse cx="120" cy="150" rx="11" ry="13"/><ellipse cx="180" cy="150" rx="11" ry="13"/></g>'
            '<g fill="#FFFFFF"><circle cx="116" cy="145" r="4"/><circle cx="176" cy="145" r="4"/></g>')
    mouth = f'<path d="M134 190 Q150 200 166 190" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
    return eyes + cheeks + mouth


def bag():
    fill, shadow, outline = CREAM
    return f'''  <g>
    <path d="M178 300 C178 270 222 270 222 300" fill="none" stroke="{outline}" stroke-width="5" stroke-linecap="round"/>
    <rect x="164" y="296" width="72" height="78" rx="10" fill="{shadow}"/>
    <rect x="164" y="296" width="68" height="72" rx="10" fill="{fill}"/>
    <rect x="164" y="296" width="72" height="78" rx="10" fill="none" stroke="{outline}" stroke-width="3.5" stroke-linejoin="round"/>
    <path d="M186 326 C186 316 200 314 200 324 C200 314 214 316 214 326 C214 338 200 344 200 348 C200 344 186 338 186 326 Z" fill="#E8474C" stroke="#9E2A30" stroke-width="2.5" stroke-linejoin="round"/>
  </g>
'''


def customer(look, served):
    skin, shirt, hair, style = look
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="300" height="400" viewBox="0 0 300 400">
  <!-- A customer of the store, {"served and beaming, with a paper bag" if served else "waiting at the counter"}. -->
  <defs>
    <path id="body" d="M40 400 C40 300 76 258 150 258 C224 258 260 300 260 400 Z"/>
    <clipPath id="bodyClip"><use href="#body"/></clipPath>
    <circle id="head" cx="150" cy="150" r="78"/>
    <clipPath id="headClip"><use href="#head"/></clipPath>
  </defs>
  {hair_back(style, hair)}
  <rect x="128" y="214" width="44" height="56" rx="14" fill="{skin[1]}" stroke="{skin[2]}" stroke-width="3.5"/>
{shaded("body", *shirt)}  <path d="M118 262 Q150 292 182 262" fill="none" stroke="{shirt[2]}" stroke-width="3" stroke-linecap="round"/>
  <ellipse cx="96" cy="300" rx="16" ry="8" fill="#FFFFFF" opacity="0.45" transform="rotate(-40 96 300)"/>
{shaded("head", *skin)}  <ellipse cx="112" cy="104" rx="14" ry="8" fill="#FFFFFF" opacity="0.45" transform="rotate(-35 112 104)"/>
  {hair_front(style, hair)}
  {face(served, skin)}
{bag() if served else ""}</svg>
'''


for i, look in enumerate(LOOKS, start=1):
    for served in (False, True):
        name = f"customer{i}{'_1' if served else ''}.svg"
        with open(os.path.join(OUT, name), "w") as f:
            f.write(customer(look, served))
