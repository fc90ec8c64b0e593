#pragma once

class QLabel;

namespace addressbook::window {

// The record picture on the record sheet: the frame `PictureUser` and the picture `ImageUser`
// inside it, hidden while the record has none.
class RecordPictureFrame {
  public:
    virtual ~RecordPictureFrame() = default;
    virtual QLabel& pictureFrame() = 0;
    virtual QLabel& picture() = 0;
};

}  // namespace addressbook::window
