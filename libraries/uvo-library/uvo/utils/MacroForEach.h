#pragma once
// UVO_FOR_EACH(macro, a, b, c) is macro(a), macro(b), macro(c): a comma-separated
// list, empty for no items. Up to 64 items (one rescan per item).

#define UVO_FOR_EACH(macro, ...) __VA_OPT__(UVO_FOR_EACH_RESCAN(UVO_FOR_EACH_STEP(macro, __VA_ARGS__)))

#define UVO_FOR_EACH_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(, UVO_FOR_EACH_AGAIN UVO_FOR_EACH_PARENS(macro, __VA_ARGS__))
#define UVO_FOR_EACH_AGAIN() UVO_FOR_EACH_STEP
#define UVO_FOR_EACH_PARENS ()

// Each level rescans its argument four times: 4 * 4 * 4 = 64.
#define UVO_FOR_EACH_RESCAN(...) \
  UVO_FOR_EACH_RESCAN3(UVO_FOR_EACH_RESCAN3(UVO_FOR_EACH_RESCAN3(UVO_FOR_EACH_RESCAN3(__VA_ARGS__))))
#define UVO_FOR_EACH_RESCAN3(...) \
  UVO_FOR_EACH_RESCAN2(UVO_FOR_EACH_RESCAN2(UVO_FOR_EACH_RESCAN2(UVO_FOR_EACH_RESCAN2(__VA_ARGS__))))
#define UVO_FOR_EACH_RESCAN2(...) \
  UVO_FOR_EACH_RESCAN1(UVO_FOR_EACH_RESCAN1(UVO_FOR_EACH_RESCAN1(UVO_FOR_EACH_RESCAN1(__VA_ARGS__))))
#define UVO_FOR_EACH_RESCAN1(...) __VA_ARGS__
