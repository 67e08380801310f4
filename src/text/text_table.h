#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nocturo {

enum class Language { Japanese, English, Korean, ChineseTW, ChineseCH };

// The texts of one language, read from content/text. Its fields are the keys that the file may hold; reading a row
// that the file lacks throws ContentError.
class TextTable {
  // These come first, because every field enters its keys as it is built.
  std::string fileName;
  std::map<std::string, std::optional<std::string>> rows;

 public:
  // One text: "KEY = text".
  class Row {
   public:
    Row(TextTable& table, std::string key);
    const std::string& Get() const { return table.Read(key); }
    operator const std::string&() const { return Get(); }

   private:
    const TextTable& table;
    std::string key;
  };

  // Texts numbered from 0: "NAME.7 = text".
  class List {
   public:
    List(TextTable& table, std::string name, int count);
    const std::string& operator[](int index) const { return table.Read(Key(index)); }
    int Size() const { return count; }

   private:
    std::string Key(int index) const;

    const TextTable& table;
    std::string name;
    int count;
  };

  // Two hints and the answer for each stage: "HintDic.12_3 = text".
  class Hints {
   public:
    static constexpr int kAnswerLevel = 3;

    explicit Hints(TextTable& table);
    static std::string Key(int stage, int level);
    const std::string& operator[](const std::string& key) const;

   private:
    const TextTable& table;
  };

  // Reads the language's file when first asked.
  static const TextTable& Of(Language language);

  // Throws ContentError, with file and line, for a malformed line and for an unknown or repeated key.
  TextTable(Language language, std::string_view source);
  TextTable(const TextTable&) = delete;
  TextTable& operator=(const TextTable&) = delete;

  // The keys that the file does not hold.
  std::vector<std::string> MissingRows() const;

  Hints HintDic{*this};
  List ItemName{*this, "ItemName", 72};
  List ItemDetail{*this, "ItemDetail", 72};
  List AlbumHintContent{*this, "AlbumHintContent", 25};
  List AlbumSPContent{*this, "AlbumSPContent", 4};
  Row SPAlbumPassText1{*this, "SPAlbumPassText1"};

  Row btlMsg_R_Head{*this, "btlMsg_R_Head"};
  Row btlMsg_C_Head{*this, "btlMsg_C_Head"};
  Row btlMsg_L_Head{*this, "btlMsg_L_Head"};
  Row btlMsg_R_Hand{*this, "btlMsg_R_Hand"};
  Row btlMsg_L_Hand{*this, "btlMsg_L_Hand"};
  Row btlMsg_Body{*this, "btlMsg_Body"};
  Row btlMsg_Body2{*this, "btlMsg_Body2"};
  Row btlMsg_R_Head_Defeat{*this, "btlMsg_R_Head_Defeat"};
  Row btlMsg_C_Head_Defeat{*this, "btlMsg_C_Head_Defeat"};
  Row btlMsg_L_Head_Defeat{*this, "btlMsg_L_Head_Defeat"};
  Row btlMsg_R_Hand_Defeat{*this, "btlMsg_R_Hand_Defeat"};
  Row btlMsg_L_Hand_Defeat{*this, "btlMsg_L_Hand_Defeat"};
  Row btlMsg_Body_Defeat{*this, "btlMsg_Body_Defeat"};
  Row btlMsg_Body_Defeat2{*this, "btlMsg_Body_Defeat2"};
  Row btlMsg_Revival{*this, "btlMsg_Revival"};

  Row msg_review1{*this, "msg_review1"};
  Row msg_review2{*this, "msg_review2"};
  Row msg_review3{*this, "msg_review3"};

  Row stageCaption{*this, "StageCaption"};  // the word before a stage's number
  // The alert for a save folder that cannot be written; the folder's path follows the message.
  Row msg_cannotSaveTitle{*this, "msg_cannotSaveTitle"};
  Row msg_cannotSave{*this, "msg_cannotSave"};
  // The keys of the guide's two pages end in the language: "howtoMsg1_EN".
  Row howtoMsg1;
  Row howtoMsg2;

 private:
  void Parse(std::string_view line, int lineNumber);
  const std::string& Read(const std::string& key) const;
};

// The base of the class that stands for one language's texts.
template <Language language>
struct TextsOf {
  static const TextTable& Texts() { return TextTable::Of(language); }
};

}  // namespace nocturo
