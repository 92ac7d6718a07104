"""The challenge scene's controls: steering arrows, pause, play, replay, the board, and the
progress bar towards the finish."""

SPRITES = {
    'icon_arrow_left': '<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">\n<path d="M84 18 L36 64 L84 110 L84 84 L112 84 L112 44 L84 44 Z" fill="#ffffff" stroke="#2a2140" stroke-width="7" stroke-linejoin="round"/>\n</svg>\n',
    'icon_arrow_right': '<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">\n<path d="M44 18 L92 64 L44 110 L44 84 L16 84 L16 44 L44 44 Z" fill="#ffffff" stroke="#2a2140" stroke-width="7" stroke-linejoin="round"/>\n</svg>\n',
    'icon_pause': '<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">\n<rect x="30" y="22" width="24" height="84" rx="6" fill="#ffffff" stroke="#2a2140" stroke-width="7"/>\n<rect x="74" y="22" width="24" height="84" rx="6" fill="#ffffff" stroke="#2a2140" stroke-width="7"/>\n</svg>\n',
    'icon_play': '<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">\n<path d="M38 18 L108 64 L38 110 Z" fill="#ffffff" stroke="#2a2140" stroke-width="7" stroke-linejoin="round"/>\n</svg>\n',
    'icon_restart': '<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">\n<path d="M64 22 A42 42 0 1 1 24 58" fill="none" stroke="#2a2140" stroke-width="22" stroke-linecap="round"/>\n<path d="M64 22 A42 42 0 1 1 24 58" fill="none" stroke="#ffffff" stroke-width="10" stroke-linecap="round"/>\n<path d="M60 2 L84 22 L60 42 Z" fill="#ffffff" stroke="#2a2140" stroke-width="6" stroke-linejoin="round"/>\n</svg>\n',
    'icon_home': '<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">\n<path d="M64 14 L116 60 L100 60 L100 112 L76 112 L76 80 L52 80 L52 112 L28 112 L28 60 L12 60 Z" fill="#ffffff" stroke="#2a2140" stroke-width="7" stroke-linejoin="round"/>\n</svg>\n',
    'challenge_progress_bg': '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="32" viewBox="0 0 256 32">\n<rect x="2" y="2" width="252" height="28" rx="14" fill="#1e1436" fill-opacity="0.55" stroke="#ffffff" stroke-width="3"/>\n</svg>\n',
    'challenge_progress_fill': '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="32" viewBox="0 0 256 32">\n<defs><linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#9ff0ff"/><stop offset="100%" stop-color="#00b5ff"/></linearGradient></defs>\n<rect x="2" y="2" width="252" height="28" rx="14" fill="url(#g)"/>\n</svg>\n',
}


def all_sprites():
    return dict(SPRITES)
