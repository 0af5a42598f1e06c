#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/ui_screen.h"

namespace engine {
class Text;
class TextInput;
}  // namespace engine

namespace zorpa {

/// The screen that shares a saved room under a short code, and fetches a friend's. A room that is
/// open would save itself over the fetched one, so the screen belongs outside the rooms.
class CodeShare : public UIScreen {
 public:
  static void Describe(engine::Schema<CodeShare>& schema);

  /// The form in which rooms travel: eight binary digits for each character, with "?" in place of
  /// what is not ASCII.
  static std::string ConvertToBinary(std::string_view inputString);
  /// Nothing for other digits. A last, incomplete group is ignored.
  static std::optional<std::string> ConvertFromBinary(std::string_view digits);

  void Init() override;

  /// Makes it the room that is shared, and the one that a fetch replaces.
  void ChooseRoom(std::string id);
  void InitShare(std::string str);
  void ShareUnderNewCode();
  void ShareCodeWithFriends();
  void SharePanelCloseBtn();
  void InitDownload();
  void DownloadBtnClick();
  void SendToMakers();
  void CloseLoadingPanel();

  /// A fetched room has been written.
  engine::Event<> Handler;

 private:
  /// Shows the loading panel. False, with the reason on it, when there is no network.
  bool BeginRequest();
  /// Nothing, with the reason on the loading panel, when the room was never saved.
  std::optional<std::string> ReadRoom();
  void ShowOutcome(std::string_view text);
  void ShowFailure(std::string_view error);
  engine::Routine Share(std::string code, std::string room);
  engine::Routine Fetch(std::string code);
  void Store(const std::string& reply);

  Ref<engine::TextInput> codeInputText;
  std::string completePath;  ///< Begins with "/Storage/", and has no extension.
  Ref<Node> EnterCodePanel;
  Ref<Node> SharePanel;
  Ref<Node> loadingPanel;
  Ref<engine::Text> loadingPanelText;
  Ref<Node> loadingPanelCloseBtn;
  Ref<Node> sharePanelCloseBtn;
  Ref<engine::Text> sharePanelTxt;
  std::string sceneId;
  Ref<Node> spinner;       ///< Active while a request runs.
  Ref<Node> arrivedPanel;  ///< Activated by a fetch that has worked.
  engine::RoutineHandle transfer;
};

}  // namespace zorpa
