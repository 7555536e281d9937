#!/bin/sh
# Runs a GUI program on a virtual X server of its own, which ends with it:
#   RunUnderXvfb.sh program [arguments]
# XVFB_SCREEN sets the screen (default 1280x1024x24), e.g. 1024x768x24.
set -eu
export GDK_BACKEND=x11 NO_AT_BRIDGE=1
exec xvfb-run -a -s "-screen 0 ${XVFB_SCREEN:-1280x1024x24} -nolisten tcp" "$@"
