# Sourced: how every Wine program of the project's scripts runs. 64-bit,
# quiet, without the Mono and Gecko installers' dialogs (Kerudo needs
# neither), and without winemenubuilder, which would turn the installer's
# shortcuts into menu entries of the build machine's own desktop.
export WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
