#pragma once

#include "GuideStep.h"
#include "ui_GuidSelect.h"

#include <QString>

struct UnitBoxPara;

// The wizard's data-polarity step: the test window shows white, the operator
// tells whether the module shows white, black or nothing, and Next makes that the
// current record's data polarity (black: inverted) with OE polarity 1 and sends
// it to the cards. "No Change" means the module does not follow at all: the step
// explains what to check and stays open.
class Step2Widget : public GuideStep {
    Q_OBJECT
public:
    enum Answer { DisplayWhite = 0, DisplayBlack = 1, NoChange = 2 };

    explicit Step2Widget(QWidget* parent);
    ~Step2Widget() override;

    // In working mode 13: the answer starts from the card with this identifier.
    void setRecvCardId(const QString& id);

    const Ui::GuidSelect& form() const { return ui; }

public slots:
    void previousStep();
    void nextStep();

private:
    void selectFrom(const UnitBoxPara& box);

    Ui::GuidSelect ui;
    QString m_recvCardId;
};
