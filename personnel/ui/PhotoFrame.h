#pragma once
// The frame that shows a person's photo, scaled to fit and keeping its proportions.

#include <QByteArray>

class QLabel;
class QWidget;

QLabel* makePhotoFrame(QWidget* parent);
// Empty bytes, or bytes that are no picture, leave the frame empty.
void showPhoto(QLabel* frame, const QByteArray& bytes);
