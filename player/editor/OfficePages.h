#pragma once

#include "IOfficePages.h"
#include "OfficeInterFace.h"

// The office pages of the office library (DocuStage).
class OfficePages : public IOfficePages {
public:
    QStringList wordPages(const QString& file, const QString& folder, int width, int height) override;
    QStringList presentationPages(const QString& file, const QString& folder, int width, int height) override;

private:
    OfficeInterFace m_office;
};
