#pragma once
// The dialog resources and their controls: readable names for the template
// numbers (the XRC name of a dialog) and the control ids (the XRC name of a
// control is its number, which XRC turns into exactly that id). OK and
// Cancel are wxID_OK and wxID_CANCEL.

// Language choice
inline constexpr char IDD_CHOOSE_LANGUAGE[] = "355";
inline constexpr int IDC_LANGUAGE_LIST = 1017;

// Length of a variable-length article
inline constexpr char IDD_DYN_WIDTH[] = "357";
inline constexpr int IDC_DYNWIDTH_MINMAX = 1030;
inline constexpr int IDC_DYNWIDTH_LENGTH_LABEL = 1031;
inline constexpr int IDC_DYNWIDTH_LENGTH = 1016;

// Article warning
inline constexpr char IDD_OBJECT_WARNING[] = "356";
inline constexpr int IDC_WARNING_TEXT = 1010;
inline constexpr int IDC_WARNING_DISABLE = 1028;

// Options
inline constexpr char IDD_OPTIONS[] = "353";
inline constexpr int IDC_OPTIONS_SHORTNAME = 1020;
inline constexpr int IDC_OPTIONS_ORDERNR = 1021;
inline constexpr int IDC_OPTIONS_ALTERNATE = 1022;
inline constexpr int IDC_OPTIONS_UNIT_MM = 1024;
inline constexpr int IDC_OPTIONS_UNIT_CM = 1025;
inline constexpr int IDC_OPTIONS_UNIT_INCH = 1026;
inline constexpr int IDC_OPTIONS_OPEN_AUTOMATIC = 1043;
inline constexpr int IDC_OPTIONS_SENDUSAGE_GROUP = 1029;
inline constexpr int IDC_OPTIONS_SENDUSAGE = 1028;

// Project properties
inline constexpr char IDD_PROJECT_PROPERTIES[] = "317";
inline constexpr int IDC_PROJECT_NAME = 1010;
inline constexpr int IDC_PROJECT_DATE = 1011;
inline constexpr int IDC_PROJECT_AUTHOR = 1012;
inline constexpr int IDC_PROJECT_DESCRIPTION = 1013;
inline constexpr int IDC_PROJECT_MEDIUM = 1015;

// Rotation angle
inline constexpr char IDD_ROTATE[] = "319";
inline constexpr int IDC_ROTATE_FREE_ANGLE = 1010;
inline constexpr int IDC_ROTATE_LEFT = 1016;
inline constexpr int IDC_ROTATE_RIGHT = 1017;
inline constexpr int IDC_ROTATE_90 = 1018;
inline constexpr int IDC_ROTATE_180 = 1019;
inline constexpr int IDC_ROTATE_270 = 1020;
inline constexpr int IDC_ROTATE_FREE = 1021;

// Start picture
inline constexpr char IDD_SPLASH[] = "346";
inline constexpr int IDC_SPLASH_PICTURE = 348;

// Text properties
inline constexpr char IDD_TEXT_PROPERTIES[] = "321";
inline constexpr int IDC_TEXT_TEXT = 1010;
inline constexpr int IDC_TEXT_SIZE = 1017;

// Mail account
inline constexpr char IDD_MAIL_SETTINGS[] = "351";
inline constexpr int IDC_MAIL_SERVER = 1010;
inline constexpr int IDC_MAIL_USER = 1011;
inline constexpr int IDC_MAIL_PASSWORD = 1012;
inline constexpr int IDC_MAIL_SENDER = 1013;
inline constexpr int IDC_MAIL_PORT = 1014;

// Inquiry mail and support mail
inline constexpr char IDD_MAIL[] = "349";
inline constexpr char IDD_SUPPORT_MAIL[] = "352";
inline constexpr int IDC_MAIL_RECEIVERS = 1010;
inline constexpr int IDC_MAIL_SUBJECT = 1011;
inline constexpr int IDC_MAIL_MESSAGE = 1012;
inline constexpr int IDC_MAIL_SETTINGS = 1026;

// The 2-D picture of an article.
inline constexpr char IDD_IMAGE2D[] = "343";
inline constexpr int IDC_IMAGE2D_PICTURE = 1022;

// Page set-up: which sections print and in which orientation.
inline constexpr char IDD_PRINT_PROPERTIES[] = "330";
inline constexpr int IDC_PRINT_DRAWING = 1014;
inline constexpr int IDC_PRINT_PARTSLIST = 1015;
inline constexpr int IDC_PRINT_CONNECTIONLIST = 1016;
inline constexpr int IDC_PRINT_COMBINEDLIST = 1017;
inline constexpr int IDC_PRINT_TENDERTEXTS = 1019;
inline constexpr int IDC_DRAWING_PORTRAIT = 1046;
inline constexpr int IDC_DRAWING_LANDSCAPE = 1047;
inline constexpr int IDC_PARTSLIST_PORTRAIT = 1048;
inline constexpr int IDC_PARTSLIST_LANDSCAPE = 1049;
inline constexpr int IDC_CONNECTIONLIST_PORTRAIT = 1050;
inline constexpr int IDC_CONNECTIONLIST_LANDSCAPE = 1051;
inline constexpr int IDC_COMBINEDLIST_PORTRAIT = 1052;
inline constexpr int IDC_COMBINEDLIST_LANDSCAPE = 1053;
inline constexpr int IDC_TENDERTEXTS_PORTRAIT = 1054;
inline constexpr int IDC_TENDERTEXTS_LANDSCAPE = 1055;

// Drawing area on the page.
inline constexpr char IDD_DRAWING_AREA[] = "335";
inline constexpr int IDC_DRAWING_AREA_PREVIEW = 1036;
inline constexpr int IDC_DRAWING_AREA_DEFAULT = 1037;

// The area of the view's picture to copy; the crop window takes the place
// of control 1019.
inline constexpr char IDD_RECT_TO_CLIPBOARD[] = "327";

// Combination print
inline constexpr char IDD_COMBINATION_PRINT[] = "341";
inline constexpr int IDC_COMBIPRINT_LIST = 1019;
inline constexpr int IDC_COMBIPRINT_ADD = 1045;
inline constexpr int IDC_COMBIPRINT_REMOVE = 1046;

// Properties of a placed object or a connection
inline constexpr char IDD_OBJECT_PROPERTIES[] = "324";
inline constexpr int IDC_OBJECTPROPS_COMMENT = 1018;
inline constexpr int IDC_OBJECTPROPS_LIST = 1019;
inline constexpr int IDC_OBJECTPROPS_ITEMS_GROUP = 1020;
inline constexpr int IDC_OBJECTPROPS_COMMENT_GROUP = 1021;

// Alternative descriptions and the editor of one
inline constexpr char IDD_ALT_DESCRIPTIONS[] = "337";
inline constexpr int IDC_ALTCAPS_LIBRARYOBJECTS = 1023;
inline constexpr int IDC_ALTCAPS_OTHER_ARTICLES = 1024;
inline constexpr int IDC_ALTCAPS_LIST = 1019;
inline constexpr int IDC_ALTCAPS_MODIFY = 1016;
inline constexpr char IDD_MODIFY_ALT_DESCRIPTION[] = "339";
inline constexpr int IDC_MODALTCAP_ALTERNATE = 1018;
inline constexpr int IDC_MODALTCAP_ORDERNR = 1019;
inline constexpr int IDC_MODALTCAP_CAPTION = 1009;
