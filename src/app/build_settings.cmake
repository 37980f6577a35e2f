# The addresses and identifiers of a published game; see build_settings.h.
foreach(setting
    LOG_TAG AD_PUBLISHER_ID AD_APP_ID AD_FIRST_UNIT AD_SECOND_UNIT AD_VIDEO_UNIT PRIVACY_POLICY_URL
    ANDROID_ID ANDROID_DETAILS_URL ANDROID_PAGE_URL ANDROID_PAGE_URL_JP IOS_PAGE_URL IOS_PAGE_URL_JP
    STORE_SITE_URL SOCIAL_PAGE_URL OTHER_APP_ID)
  set(BRINDLEMOOR_${setting} "" CACHE STRING "See src/app/build_settings.h")
  set_property(SOURCE app/build_settings.cpp APPEND PROPERTY COMPILE_DEFINITIONS
               "BRINDLEMOOR_${setting}=\"${BRINDLEMOOR_${setting}}\"")
endforeach()
