#pragma once

#include <QString>

#include <cstdint>
#include <limits>
#include <vector>

class ItemReader;

// Where a part of a form file lies: its line (from 1, counting CR LF, LF and a lone CR as one line end each), the
// byte offset at which that line begins, and its own bytes [begin, end), from its first byte to the delimiter after
// it. Offsets count from the file's first byte, a byte-order mark included; -1 where ItemReader cannot tell them
// (a code page without bytes of each character's own, such as ISO-2022).
struct FormFilePlace {
    int64_t line = 0;
    qsizetype lineStart = 0;
    qsizetype begin = -1;
    qsizetype end = -1;
};

// What an item of a form file is, as the import takes it.
enum class FormPart : uint8_t {
    // A Begin item: in the header the form's (the last one read before the header is complete names it), after
    // it an object's.
    Begin,
    // An End item; in the header it ends nothing.
    End,
    // Any other item outside property blocks: VERSION and Object lines, a property and its value.
    Property,
    // BeginProperty, EndProperty and every item between them: they describe one property of the object around them,
    // set none of its values and begin or end no object. An EndProperty with no open block closes nothing.
    BlockBegin,
    BlockEnd,
    BlockItem,
    // The first item after the header that begins with "Attribute", wherever it stands, inside a property block
    // too: the description ends there. VB writes the Attribute lines after the form's last End; in a file that
    // holds one inside a block the import reports the objects still open.
    DescriptionEnd,
};

// One item of a form file with its structure. The text is the reader's and valid until its next item.
struct FormItem {
    static constexpr size_t NoObject = std::numeric_limits<size_t>::max();

    FormPart part = FormPart::Property;
    const QString* text = nullptr;
    // The line the item begins on.
    int64_t line = 0;
    // The object the item belongs to by the number of its Begin: 0 for the form (all of its header once its Begin is
    // read), then each object's Begin after the header in file order; for a Begin the object it begins. Items after
    // the End of every object belong to the form. NoObject for the header's items before the form's Begin.
    size_t object = NoObject;
    // For a Begin after the header: the object it stands in, the innermost one begun and not ended (NoObject when
    // none is).
    size_t owner = NoObject;
    // How many property blocks are open after the item.
    int64_t blockDepth = 0;
    // Whether the item is of the header, and whether it completed it (the form's Begin and all four of
    // ClientHeight, ClientLeft, ClientTop and ClientWidth read, outside property blocks).
    bool inHeader = true;
    bool completesHeader = false;
    // The file ended inside the item (ItemReader::itemEndsFile).
    bool endsFile = false;

    const QString& item() const { return *text; }
    // Where the item lies; its bytes are looked up only when asked.
    FormFilePlace place() const;

    const ItemReader* items = nullptr;
};

// The one reading of a form file's description: the items of an ItemReader, each with what it is, the object it
// belongs to and its place, from the file's first item to the one that ends the description. The header, the
// objects with their owners, the properties and property blocks are told here and nowhere else; the code after the
// description is in FormCode.h. The reader reads each byte once and keeps nothing of the items it passed.
class FormFileReader {
public:
    explicit FormFileReader(ItemReader& items);

    // The next item; null once the description or the file has ended. Throws what ItemReader throws.
    const FormItem* next();

    // Where the description ends: the DescriptionEnd item's place, or, for a file that has none, the place after
    // the file's last byte. Known once next() returned null.
    const FormFilePlace& descriptionEnd() const { return m_descriptionEnd; }
    // Whether the header was complete when the reading stopped.
    bool headerComplete() const { return !m_inHeader; }
    ItemReader& items() { return m_items; }
    const ItemReader& items() const { return m_items; }

private:
    void classify();
    void finish();

    ItemReader& m_items;
    QString m_text;
    FormItem m_item;
    FormFilePlace m_descriptionEnd;
    // The Begin numbers of the objects begun and not ended, innermost last.
    std::vector<size_t> m_open;
    size_t m_begun = 0;
    int64_t m_blockDepth = 0;
    bool m_inHeader = true;
    bool m_formBegun = false;
    bool m_clientRead[4] = {};
    bool m_ended = false;
};
