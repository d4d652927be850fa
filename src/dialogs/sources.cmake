# Paths relative to src/.
set(KERUDO_DIALOG_SOURCES
  dialogs/notices.cpp
)
