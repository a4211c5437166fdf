# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that build or run tests: how many jobs at once, one a processor of this
# machine, or CGI_EDITOR_JOBS where given (a machine shared with other builds).
jobs=${CGI_EDITOR_JOBS:-$(nproc)}
