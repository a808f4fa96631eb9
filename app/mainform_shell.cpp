// The shell commands: shortcuts to the program itself.
#include "app/linkfile.h"
#include "app/mainform.h"
#include "platform/filesystem.h"
#include "platform/shortcut.h"
#include "text/cp932_codec.h"

void TForm1::CreateShortcut(int kind, const std::string& fileName, const std::string& workFolder,
                            const std::string& target) {
    platform::WriteShortcut(kind, fileName, workFolder, target);
}

// The running executable, started in its own folder.
void TForm1::createOwnShortcut(int kind) {
    const std::string executable = platform::ExecutablePath();
    const std::string name =
        text::Utf8ToCp932("ﾃｯｼﾊﾞｰ") + std::string(platform::ShortcutExtension());
    CreateShortcut(kind, name, FolderOf(executable), executable);
}

void TForm1::DeskTop_setClick() {
    createOwnShortcut(platform::kDesktopFolder);
}

void TForm1::SendTo_setClick() {
    createOwnShortcut(platform::kSendToFolder);
}
