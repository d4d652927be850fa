# Paths relative to src/.
set(KERUDO_DIALOG_SOURCES
  dialogs/dialogform.cpp
  dialogs/frminputbox.cpp
  dialogs/frmmessagebox.cpp
  dialogs/frmmessagebox2.cpp
  dialogs/frmmessagebox3.cpp
  dialogs/notices.cpp
)
