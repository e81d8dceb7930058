#pragma once

class QApplication;

namespace app {

// One look on every desktop: Windows-grey controls, Arial (Liberation Sans)
// with every Czech letter.
void setUpLook(QApplication& app);

} // namespace app
